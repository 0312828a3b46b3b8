#pragma once
// Control identifiers of the four screens (also read by the GUI tests).

namespace setup::id {

// TForm1
inline constexpr int kForm1Next = 101;
// TForm3
inline constexpr int kForm3Path = 301;
inline constexpr int kForm3Change = 302;
inline constexpr int kForm3Group = 303;
inline constexpr int kForm3Next = 304;
inline constexpr int kForm3Cancel = 305;
inline constexpr int kForm3OkExit = 306;
inline constexpr int kForm3Gauge1 = 307;
inline constexpr int kForm3Wait = 308;
inline constexpr int kForm3FileNameLabel = 309;
// TForm4
inline constexpr int kForm4Label2 = 401;
inline constexpr int kForm4DriveComboBox1 = 402;
inline constexpr int kForm4DirectoryListBox1 = 403;
inline constexpr int kForm4Label1 = 404;
inline constexpr int kForm4DiskKol = 405;
inline constexpr int kForm4Label6 = 406;
inline constexpr int kForm4Label7 = 407;
inline constexpr int kForm4DiskFree = 408;
inline constexpr int kForm4Label4 = 409;
inline constexpr int kForm4Ok = 410;
inline constexpr int kForm4Cancel = 411;
// TForm5
inline constexpr int kForm5Ok = 501;
inline constexpr int kForm5Label1 = 502;

}  // namespace setup::id
