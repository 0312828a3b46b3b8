#pragma once
// The installer's built-in product constants.
#include <string>
#include <string_view>

namespace icore {

// Folder of the install tree on the medium, beside setup.exe.
inline constexpr std::string_view kSourceFolder = "CAB";
// Folder name appended to the parent folder the user chooses.
inline constexpr std::string_view kProductFolder = "Kestorin";
// Base name of the product executable, name of the uninstall key.
inline constexpr std::string_view kProductLatinName = "Kestorin";
// The product's short title in Persian script (windows-1256): the shortcut's name.
inline constexpr std::string_view kProductTitle = "\x98\xD3\xCA\xE6\xD1\xED\xE4";
// Start-menu folder of the shortcut.
inline constexpr std::string_view kProgramGroup = "Marvoten";

// Uninstall entry and INSTALL.CFG texts.
inline constexpr std::string_view kPublisher = "Vimsatro Organization";
inline constexpr std::string_view kAuthor = "Quillmore";
inline constexpr std::string_view kCfgVendor = "Ploventra";
inline constexpr std::string_view kCfgPublisher = "Zeltrana Publisher";

// Registry keys (under HKEY_LOCAL_MACHINE unless said otherwise).
inline constexpr std::string_view kUninstallKeyBase = "Software\\Microsoft\\windows\\CurrentVersion\\uninstall\\";
inline constexpr std::string_view kFontsKey9x = "Software\\Microsoft\\windows\\CurrentVersion\\Fonts";
inline constexpr std::string_view kFontsKeyNt = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
// Under HKEY_CURRENT_USER; the folders are values of its sub-key "Shell Folders".
inline constexpr std::string_view kExplorerKey = "Software\\Microsoft\\windows\\CurrentVersion\\Explorer";

// Screen texts (windows-1256).
inline constexpr std::string_view kNoSpaceMessage =
    "\xDD\xD6\xC7\xED\x20\xDF\xC7\xDD\xED\x20\xCC\xE5\xCA\x20\xE4\xD5\xC8\x20\xCF\xD1\x20\xCF\xD1\xC7\xED\xE6\x20"
    "\xE3\xDE\xD5\xCF\x20\xE6\xCC\xE6\xCF\x20\xE4\xCF\xC7\xD1\xCF";
inline constexpr std::string_view kNoFolderMessage = "Sorry, System Can not Create Setup Directory";

// The constants of one run: fixed when the install-path screen is created.
struct Product {
    std::string SourceFolder{kSourceFolder};
    std::string ProductFolder{kProductFolder};
    std::string ProductLatinName{kProductLatinName};
    std::string ProductTitle{kProductTitle};
    std::string ProgramGroup{kProgramGroup};
    std::string StartDir;  // the current folder when the screen was created
};

// The default install folder: the Windows drive's root + ProductFolder.
std::string default_install_path(std::string_view windows_folder, std::string_view product_folder = kProductFolder);

}  // namespace icore
