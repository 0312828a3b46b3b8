/*
 * Checks the printer, paper and paper source tables against rows and byte buffers made by hand, so
 * no printer is needed. The helpers lay out the two capability buffers in the form cap_rows reads,
 * while the tests for sorting and for default rows pass their rows directly.
 */
#include "core/print_tables.h"

#include <gtest/gtest.h>

namespace p = kcore::print;

TEST(PrintTables, SortedCaseSensitive) {
    std::vector<p::PrinterRow> rows{{"laser", "a"}, {"PDF", "b"}, {"Zeta", "c"}, {"alpha", "d"}, {"Beta", "e"}};
    p::sort_printers(rows);
    std::vector<std::string> names;
    for (auto& r : rows) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Beta", "PDF", "Zeta", "alpha", "laser"}));
    EXPECT_EQ(rows[1].port, "b");  // rows move whole
}

TEST(PrintTables, DefaultPrinter) {
    const std::vector<p::PrinterRow> rows{{"Beta", ""}, {"PDF", ""}, {"pdf", ""}};
    // Row 1 wins for "pdf" although row 2 matches it exactly, since the first match that ignores
    // case counts. Trailing blanks are dropped but a leading one is not, so " PDF" falls back to
    // row 0.
    struct Case { const char* def; int want; } cases[] = {
        {"PDF", 1}, {"pdf", 1}, {"Pdf  ", 1}, {"beta", 0}, {"none", 0}, {"", 0}, {" PDF", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(p::default_printer_index(rows, c.def), c.want) << c.def;
    EXPECT_EQ(p::default_printer_index({}, "PDF"), -1);
}

namespace {

std::string numbers(std::initializer_list<int> ns) {
    std::string b;
    for (int v : ns) {
        // Low byte first: 0x0104 becomes the bytes 04 01. A value must fit in 16 bits, as higher
        // bits are lost.
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>(v >> 8);
    }
    return b;
}

std::string slots(std::initializer_list<const char*> names, std::size_t slot) {
    std::string b;
    for (const char* n : names) {
        std::string s(n);
        // Pads with zero bytes, and would cut a longer name; a name of exactly `slot` characters
        // ends without a zero byte.
        s.resize(slot, '\0');
        b += s;
    }
    return b;
}

}  // namespace

TEST(PrintTables, CapabilityBuffers) {
    const auto rows = p::cap_rows(3, numbers({9, 1, 0x0104}), slots({"A4", "Letter", "Custom"}, 64), 64);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "A4");
    EXPECT_EQ(rows[0].number, 9);
    EXPECT_EQ(rows[1].name, "Letter");
    EXPECT_EQ(rows[2].number, 0x0104);  // the high byte counts
    // A slot without a zero byte is taken whole.
    const std::string full(24, 'M');
    EXPECT_EQ(p::cap_rows(1, numbers({7}), full, 24)[0].name, full);
    // Failure or nothing reported: no rows.
    EXPECT_TRUE(p::cap_rows(0, "", "", 64).empty());
    EXPECT_TRUE(p::cap_rows(-1, numbers({1}), slots({"x"}, 64), 64).empty());
    // Short buffers: only the rows they hold.
    EXPECT_EQ(p::cap_rows(5, numbers({1, 2}), slots({"a"}, 64), 64).size(), 2u);
}

TEST(PrintTables, DefaultAndStartPaper) {
    // The numbers 9 and 4 each stand twice, so that the two rules pick different ends: the last 9
    // is row 3, the first 4 is row 1.
    const std::vector<p::CapRow> rows{{"Letter", 1}, {"Ledger", 4}, {"A4", 9}, {"A4 small", 9}, {"Ledger2", 4}};
    EXPECT_EQ(p::default_cap_index(rows, 9), 3);  // among equal numbers the last wins
    EXPECT_EQ(p::default_cap_index(rows, 1), 0);
    EXPECT_EQ(p::default_cap_index(rows, 0), -1);
    EXPECT_EQ(p::start_paper_index(rows), 1);  // the first paper 4
    EXPECT_EQ(p::start_paper_index({{"A4", 9}}), -1);
}
