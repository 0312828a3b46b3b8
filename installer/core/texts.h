#pragma once
// The screens' fixed texts, as windows-1256 bytes.

namespace icore {

// the program's title (taskbar button): "برنامه نصب "
inline constexpr const char kProgramTitle[] = "\xC8\xD1\xE4\xC7\xE3\xE5 \xE4\xD5\xC8 ";
// welcome screen caption: "نصب برنامه "
inline constexpr const char kCaptionWelcome[] = "\xE4\xD5\xC8 \xC8\xD1\xE4\xC7\xE3\xE5 ";
// install-path screen caption: "مسير نصب برنامه"
inline constexpr const char kCaptionInstallPath[] = "\xE3\xD3\xED\xD1 \xE4\xD5\xC8 \xC8\xD1\xE4\xC7\xE3\xE5";
// folder chooser caption: "تعيين مسير نصب "
inline constexpr const char kCaptionChooser[] = "\xCA\xDA\xED\xED\xE4 \xE3\xD3\xED\xD1 \xE4\xD5\xC8 ";
// exit confirmation caption: " "
inline constexpr const char kCaptionConfirm[] = " ";
// hint of [change program path]: "تغيير مسير نصب"
inline constexpr const char kHintChange[] = "\xCA\xDB\xED\xED\xD1 \xE3\xD3\xED\xD1 \xE4\xD5\xC8";
// hint of [next step]: "شروع نصب"
inline constexpr const char kHintNext[] = "\xD4\xD1\xE6\xDA \xE4\xD5\xC8";
// caption of the wait label: "سيستم در حال انتقال اطلاعات لطفا براي لحظاتي صبر کنيد"
inline constexpr const char kWaitText[] = "\xD3\xED\xD3\xCA\xE3 \xCF\xD1 \xCD\xC7\xE1 \xC7\xE4\xCA\xDE\xC7\xE1 \xC7\xD8\xE1\xC7\xDA\xC7\xCA \xE1\xD8\xDD\xC7 \xC8\xD1\xC7\xED \xE1\xCD\xD9\xC7\xCA\xED \xD5\xC8\xD1 \x98\xE4\xED\xCF";
// caption beside the drive's total size: "مقدار ظرفيت كل ديسك:"
inline constexpr const char kDiskTotalCaption[] = "\xE3\xDE\xCF\xC7\xD1 \xD9\xD1\xDD\xED\xCA \xDF\xE1 \xCF\xED\xD3\xDF:";
// caption beside the drive's free space: ":مقدار فضاي خالي"
inline constexpr const char kDiskFreeCaption[] = ":\xE3\xDE\xCF\xC7\xD1 \xDD\xD6\xC7\xED \xCE\xC7\xE1\xED";

}  // namespace icore
