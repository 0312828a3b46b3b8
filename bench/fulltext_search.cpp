// The full-text search over the whole table, one word in each mode, beside
// `LC_ALL=C grep -F -c` over the same page texts flattened one page a line.
// The word is kRareWord, held by the last page only, so every page is
// scanned to its end. It is sought as the search box hands it over (typed
// with Keheh, normalised to the Kaf the table stores), and grep seeks the
// same bytes in the same data.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench.h"
#include "core/cp1256.h"
#include "core/fulltext.h"
#include "core/fulltext_table.h"
#include "core/table/table.h"
#include "data.h"

namespace {

double search_seconds(const bench::Context& ctx, int option) {
    kcore::Table t;
    if (auto st = t.open(ctx.table.string()); !st) throw std::runtime_error(st.message);
    const std::string word = kcore::normalise_query(kcore::utf8_to_cp1256(bench::kRareWord));
    std::uint32_t hits = 0;
    // From the matcher's set-up to the end of the scan, on a freshly opened
    // table, as the search page runs it (the mapping's first touch included).
    const double s = bench::seconds([&] {
        kcore::TableFullTextSource src(t);
        const kcore::FullTextMatcher m(kcore::make_fulltext_query(word, option));
        hits = kcore::fulltext_scan(src, m, {}).hits;
    });
    if (option != 0 && hits != 1) throw std::runtime_error("the rare word should be found once, not " +
                                                           std::to_string(hits) + " times");
    return s;
}

std::uint64_t flatten(const bench::Context& ctx, const std::filesystem::path& out_path) {
    kcore::Table t;
    if (auto st = t.open(ctx.table.string()); !st) throw std::runtime_error(st.message);
    std::ofstream out(out_path, std::ios::binary);
    std::uint64_t bytes = 0;
    std::string line;
    for (std::uint32_t r = 1; r <= t.record_count(); ++r) {
        const std::string_view dsc = t.record(r).dsc();
        bytes += dsc.size();
        line.assign(dsc);
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        line.push_back('\n');
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    return bytes;
}

}  // namespace

BENCH_FIGURE(search_free_s, 30) { return search_seconds(ctx, 0); }
BENCH_FIGURE(search_combined_s, 31) { return search_seconds(ctx, 1); }
BENCH_FIGURE(search_exact_s, 32) { return search_seconds(ctx, 2); }

BENCH_FIGURE(grep_s, 33) {
    const auto pages = ctx.scratch / "pages.txt";
    const auto pattern = ctx.scratch / "word.txt";
    flatten(ctx, pages);
    std::ofstream(pattern, std::ios::binary) << kcore::normalise_query(kcore::utf8_to_cp1256(bench::kRareWord));
    const std::string cmd = "LC_ALL=C grep -F -c -f '" + pattern.string() + "' '" + pages.string() + "'";
    // One run to bring the file into the page cache, as the table is there
    // for the search.
    auto run = [&] {
        std::string count;
        if (std::FILE* p = popen(cmd.c_str(), "r")) {
            char buf[64];
            while (std::fgets(buf, sizeof buf, p)) count += buf;
            pclose(p);
        }
        return count;
    };
    run();
    std::string count;
    const double s = bench::seconds([&] { count = run(); });
    if (std::atoi(count.c_str()) != 1) throw std::runtime_error("grep should count one line, not " + count);
    return s;
}

BENCH_FIGURE(data_mb, 34) {
    kcore::Table t;
    if (auto st = t.open(ctx.table.string()); !st) throw std::runtime_error(st.message);
    std::uint64_t bytes = 0;
    for (std::uint32_t r = 1; r <= t.record_count(); ++r) bytes += t.record(r).dsc().size();
    return static_cast<double>(bytes) / 1e6;
}
