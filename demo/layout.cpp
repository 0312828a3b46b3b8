// The medium's folders that exist even when empty.
#include <filesystem>

#include "medium.h"

DEMO_ASSET(cd_layout) {
    // Parents such as CAB are made along the way, and folders that already exist are no error.
    for (const char* dir : {"CAB/data", "CAB/help", "CAB/image", "CAB/image_user", "CAB/FONT", "CAB/dll", "CAB/fish",
                            "System", "Fonts"})
        std::filesystem::create_directories(m.root() / dir);
    // Without a setup.exe to copy, the medium simply lacks it.
    if (!m.win32_bin().empty() && std::filesystem::exists(m.win32_bin() / "setup.exe"))
        m.copy(m.win32_bin() / "setup.exe", "setup.exe");
}
