// kestorin-bench [--data DIR] [--only NAME] [--repeat N]: prints the
// benchmark figures, `name: value` one a line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "bench.h"
#include "data.h"

#ifdef KESTORIN_BENCH_QT
#include <QApplication>
#endif

namespace bench {

// A function-local static is built on first use, so registrars in other source files can add to it
// before main, in whatever order they run.
std::vector<Figure>& figures() {
    static std::vector<Figure> list;
    return list;
}

void keep(const void* p, size_t n) {
    static volatile unsigned char sink;
    if (n) sink = sink + *static_cast<const volatile unsigned char*>(p);
}

}  // namespace bench

int main(int argc, char** argv) {
#ifdef KESTORIN_BENCH_QT
    QApplication app(argc, argv);  // the tree figures need widgets
#endif
    std::filesystem::path data = "build/bench-data";
    const char* only = nullptr;
    int repeat = 3;
    // Options are read in pairs: an unknown name is passed over with its value, and a last option
    // without a value is ignored. A repeat that is not a number reads as 0 and becomes 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--repeat") == 0) repeat = std::max(1, std::atoi(argv[i + 1]));
    }
    bench::Context ctx;
    ctx.table = bench::ensure_table(data / "data");
    ctx.dir = data / "data";
    ctx.scratch = data / "scratch";

    auto list = bench::figures();
    // Figures of equal order keep their order of registration, as memo_scan_s and tree_model_s do,
    // both at 20.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    int failed = 0;
    for (const auto& f : list) {
        if (only && f.name != only) continue;
        double best = std::numeric_limits<double>::infinity();
        // A throw in any run drops the whole figure, even after good runs; the others still go on
        // and the exit code becomes 1.
        try {
            for (int r = 0; r < repeat; ++r) {
                // Emptied outside the timed work; scratch lies beside the table's folder, so the
                // table survives.
                std::filesystem::remove_all(ctx.scratch);
                std::filesystem::create_directories(ctx.scratch);
                best = std::min(best, f.run(ctx));
            }
            std::printf("%s: %.4f\n", f.name.c_str(), best);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kestorin-bench: %s: %s\n", f.name.c_str(), e.what());
            ++failed;
        }
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
