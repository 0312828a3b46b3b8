/*
 * Times the table's own full-text scan and grep on the same page texts and returns the results as
 * name and value strings. fulltext_figures first writes each DSC as one line of a flat file and
 * the word to a pattern file, then times the three search options, then grep through a shell. Both
 * sides go through the same seconds() helper, so their medians can be divided for the last figure.
 * The caller opens the table, so opening it is in no figure.
 */
#include "fulltext_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "core/fulltext_table.h"
#include "core/table/table.h"

namespace kbench {

namespace {

// Calls run six times and times five; index 2 of the sorted times is the median. Results that run
// leaves behind are those of the last call, so it must overwrite or clear them, not add to them.
double seconds(const std::function<void()>& run) {
    // The median of five runs, after one to warm the page cache.
    run();
    std::vector<double> t;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The source, query and matcher are built anew on each call, so their set-up is part of the time
// measured.
std::uint32_t hits_of(const kcore::Table& table, const std::string& word, int option) {
    kcore::TableFullTextSource src(table);
    return kcore::fulltext_scan(src, kcore::FullTextMatcher(kcore::make_fulltext_query(word, option)), {}).hits;
}

// A word of the last pages (letters only, at least four bytes) that between
// one and five pages hold.
std::string rare_word(const kcore::Table& table) {
    // Covers the last 50 records at most: with 100000 records, 100000 down to 99951. In a shorter
    // table r reaches 0 and the first test ends the loop.
    for (std::uint32_t r = table.record_count(); r >= 1 && r + 50 > table.record_count(); --r) {
        const std::string_view dsc = table.record(r).dsc();
        std::size_t at = 0;
        for (int tries = 0; tries < 40 && at < dsc.size(); ++tries) {
            // find gives npos for the last word; min turns that into the text's end, and at then
            // passes the end and stops the loop.
            const std::size_t end = std::min(dsc.find(' ', at), dsc.size());
            const std::string_view w = dsc.substr(at, end - at);
            at = end + 1;
            const bool letters = w.size() >= 4 && std::all_of(w.begin(), w.end(), [](char c) {
                                     // Without the cast, a signed char would make these high bytes
                                     // negative and no word would pass. Digits, full stops and
                                     // line breaks lie below 0xC1 and rule a word out.
                                     return static_cast<unsigned char>(c) >= 0xC1;
                                 });
            if (!letters) continue;
            const std::uint32_t n = hits_of(table, std::string(w), 1);
            if (n >= 1 && n <= 5) return std::string(w);
        }
    }
    return "\xDE\xD2\xE6\xED\xE4\xD0\xE5\xD2";  // a made-up word no page holds
}

std::string fmt(double v, const char* f = "%.4f") {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

}  // namespace

Figures fulltext_figures(const kcore::Table& table, const std::string& work_dir, std::string word) {
    namespace fs = std::filesystem;
    fs::create_directories(work_dir);
    const fs::path flat = fs::path(work_dir) / "pages.txt";
    const fs::path pattern = fs::path(work_dir) / "word.txt";
    std::uint64_t bytes = 0;
    {
        // The block closes the stream, so the whole file is written out before grep reads it.
        std::ofstream out(flat, std::ios::binary);
        std::string line;
        for (std::uint32_t r = 1; r <= table.record_count(); ++r) {
            const std::string_view dsc = table.record(r).dsc();
            bytes += dsc.size();
            line.assign(dsc);
            // Line breaks inside a page become spaces, so grep -c, which counts lines, counts
            // pages.
            std::replace(line.begin(), line.end(), '\r', ' ');
            std::replace(line.begin(), line.end(), '\n', ' ');
            line.push_back('\n');
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
    }
    if (word.empty()) word = rare_word(table);
    std::ofstream(pattern, std::ios::binary) << word;

    Figures f;
    const char* names[] = {"search_free_s", "search_combined_s", "search_exact_s"};
    std::uint32_t hits[3] = {};
    for (int option = 0; option < 3; ++option) {
        const double s = seconds([&] { hits[option] = hits_of(table, word, option); });
        f.emplace_back(names[option], fmt(s));
    }
    std::string grep_count;
    // The word goes through a file, so its windows-1256 bytes never pass through the shell's
    // quoting.
    const std::string cmd = "LC_ALL=C grep -F -c -f '" + pattern.string() + "' '" + flat.string() + "'";
    // The time includes starting the shell and grep as well as the search.
    const double g = seconds([&] {
        grep_count.clear();
        if (std::FILE* p = popen(cmd.c_str(), "r")) {
            char buf[64];
            while (std::fgets(buf, sizeof buf, p)) grep_count += buf;
            pclose(p);
        }
    });
    f.emplace_back("grep_s", fmt(g));
    f.emplace_back("data_mb", fmt(static_cast<double>(bytes) / 1e6, "%.1f"));
    f.emplace_back("search_hits_free_combined_exact_grep",
                   std::to_string(hits[0]) + "," + std::to_string(hits[1]) + "," + std::to_string(hits[2]) + "," +
                       std::string(grep_count.empty() ? "?" : grep_count.substr(0, grep_count.find('\n'))));
    // Reads the search times back by position, so those three figures must stay first in f. A
    // slowest search of 0.0300 against grep's 0.0120 gives 2.50.
    const double ours = std::max({std::stod(f[0].second), std::stod(f[1].second), std::stod(f[2].second)});
    f.emplace_back("search_vs_grep", fmt(g > 0 ? ours / g : 0, "%.2f"));
    fs::remove(flat);
    fs::remove(pattern);
    return f;
}

}  // namespace kbench
