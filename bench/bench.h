#pragma once
// kestorin-bench: the benchmark figures printed by scripts/bench, one per
// line as `name: value` (seconds as `<name>_s`).
//
// A figure is one function in a file of its own:
//
//   #include "bench.h"
//   BENCH_FIGURE(bare_scan_s, 10) {        // name, place in the output
//       return bench::seconds([&] { ... work on ctx ... });
//   }
//
// The runner calls it several times and prints the fastest run. `ctx` gives
// the generated content table (see data.h for what it holds).
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Context {
    std::filesystem::path table;  // the content table, without extension (data/list)
    std::filesystem::path dir;    // the folder holding it (a CAB-like data folder)
    std::filesystem::path scratch;  // a folder of the benchmark's own, emptied per run
};

struct Figure {
    std::string name;
    int order;
    std::function<double(const Context&)> run;  // seconds (or the figure's value)
};

std::vector<Figure>& figures();

struct FigureRegistrar {
    FigureRegistrar(const char* name, int order, double (*fn)(const Context&)) {
        figures().push_back({name, order, fn});
    }
};

// Wall-clock seconds that `work` takes.
template <class F>
double seconds(F&& work) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Keeps the compiler from dropping work whose result is unused.
void keep(const void* p, size_t n);

}  // namespace bench

#define BENCH_FIGURE(name, order)                                                      \
    static double bench_figure_##name(const ::bench::Context& ctx);                     \
    static ::bench::FigureRegistrar bench_figure_reg_##name(#name, order, bench_figure_##name); \
    static double bench_figure_##name([[maybe_unused]] const ::bench::Context& ctx)
