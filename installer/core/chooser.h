#pragma once
// The folder chooser's and the install-path screen's path logic, free of
// any platform call: the parent folder the chooser opens on, the path it
// confirms, the disk figures, the drive list's texts, the folder list's rows
// and the folder label's shortening.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace icore {

// "1234567" -> "1,234,567": a comma between groups of three characters
// counted from the right. Meant for texts of decimal digits.
std::string GroupThousands(std::string_view digits);

// A disk figure in kilobytes of 1024 bytes, grouped: the magnitude of
// `bytes` (-1 when the drive could not be queried, which shows 0).
std::string DiskFigure(std::int64_t bytes);

// The first install path: the Windows folder's drive letter, ":\" and the
// product folder ("C:\Kestorin" for C:\WINDOWS). Without a Windows folder
// the drive is C.
std::string DefaultInstallPath(std::string_view windows_folder, std::string_view product_folder);

// The folder the chooser opens on for the install path `path`: the path
// with `product_folder` cut off its end (its backslash kept), or "C:\" when
// that is not an existing folder or the path is too long for the byte-sized
// string routines.
std::string ChooserStartFolder(std::string_view path, std::string_view product_folder,
                               const std::function<bool(const std::string&)>& folder_exists);

// The install path that [confirm] makes of the chosen folder.
std::string ConfirmedPath(std::string_view folder, std::string_view product_folder);

// A drive list entry: "C: [VOLUME]", or "C:" without a volume name; upper case.
std::string DriveItemText(char letter, std::string_view volume_name);

// One row of the folder list: the current folder's ancestors from the root
// (open), the current folder (open) and its sub-folders (closed).
struct FolderRow {
    std::string name;       // "C:\" for the root, else the folder's own name
    std::string full_path;  // the folder the row opens
    int depth = 0;          // indentation level
    bool open = false;      // ancestor or current folder
};
// `current` is a full path such as "C:\" or "C:\a\b" (no trailing backslash
// except at the root); `subfolders` the names of its sub-folders.
std::vector<FolderRow> FolderRows(std::string_view current, std::vector<std::string> subfolders);
// Index of the current folder's row in FolderRows' result.
int CurrentRowIndex(std::string_view current);

// The folder label's text: `path` itself when it fits `max_width`, else the
// path shortened with "..." in place of leading folders after the drive
// ("C:\...\b\c"), then "...\c", then the last name alone.
std::string ShortenFolderName(std::string_view path, int max_width,
                              const std::function<int(const std::string&)>& width);

}  // namespace icore
