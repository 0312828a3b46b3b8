// kestorin-demo OUTDIR [--win32 BINDIR] [--only NAME]: writes the demo medium.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "medium.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // pictures are drawn with Qt's painter
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestorin-demo OUTDIR [--win32 BINDIR] [--only NAME]\n");
        return 2;
    }
    std::filesystem::path out = argv[1], win32;
    const char* only = nullptr;
    // Options are read as pairs of name and value; a last option without a value is left out, and
    // unknown names are passed over.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--win32") == 0) win32 = argv[i + 1];
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    int failed = 0;
    for (const auto& asset : demo::assets()) {
        if (only && asset.name != only) continue;
        // Caught for each asset, so one failure is reported and counted while the remaining assets
        // are still written; the exit code then tells that something failed.
        try {
            asset.write(demo::Medium(out, win32));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kestorin-demo: %s: %s\n", asset.name.c_str(), e.what());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
