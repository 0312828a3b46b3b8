// The installer's part of the medium: the two programs of the install tree
// (CAB/Kestorin.dat, CAB/uninstall.dat), the system files (System/ with a
// self-registering library and SYSTEM.TXT) and the fonts (Fonts/ with
// FarsiWeb's free Persian fonts and FONT.TXT). See README.md beside this file.
#include <cstdio>
#include <filesystem>
#include <string>

#include "medium.h"

namespace {

// Debian's fonts-farsiweb (GPL): file name and the name the font is entered under.
struct Font {
    const char* file;
    const char* display_name;
};
constexpr Font kFonts[] = {
    {"nazli.ttf", "Nazli (TrueType)"},
    {"nazlib.ttf", "Nazli Bold (TrueType)"},
    {"titr.ttf", "Titr Bold (TrueType)"},
    {"homa.ttf", "Homa (TrueType)"},
};
constexpr const char* kFontDir = "/usr/share/fonts/truetype/farsiweb";

bool copy_program(const demo::Medium& m, const char* built, const char* rel) {
    const auto from = m.win32_bin() / built;
    if (m.win32_bin().empty() || !std::filesystem::exists(from)) {
        std::fprintf(stderr, "kestorin-demo: %s not built; %s left out\n", built, rel);
        return false;
    }
    m.copy(from, rel);
    return true;
}

}  // namespace

DEMO_ASSET(install_medium) {
    // The reader's Windows build is not made by this tree: stand-ins take
    // the places of the reader and the uninstaller.
    copy_program(m, "kestorin_standin.exe", "CAB/Kestorin.dat");
    copy_program(m, "uninstall_standin.exe", "CAB/uninstall.dat");

    // The folder is "System"; its list is SYSTEM.TXT in upper case, which the
    // installer looks up as SYSTEM\SYSTEM.TXT (Windows ignores the case).
    if (copy_program(m, "selfreg.dll", "System/selfreg.dll")) m.write("System/SYSTEM.TXT", "selfreg.dll\r\n");

    // The folder is "Fonts"; the list must be named exactly FONT.TXT, since
    // the installer leaves it out of the fonts by that exact name.
    std::string list;
    for (const Font& f : kFonts) {
        const auto from = std::filesystem::path(kFontDir) / f.file;
        if (!std::filesystem::exists(from)) {
            std::fprintf(stderr, "kestorin-demo: %s missing (fonts-farsiweb); left out\n", from.c_str());
            continue;
        }
        m.copy(from, std::string("Fonts/") + f.file);
        list += std::string(f.file) + "\r\n" + f.display_name + "\r\n";
    }
    m.write("Fonts/FONT.TXT", list);
}
