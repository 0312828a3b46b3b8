/*
 * Orders printer rows, unpacks parallel byte tables into numbered, named rows and picks the entry
 * a list starts on. The index functions return positions in the very vector passed in, so sorting
 * must come before the lookup.
 */
#include "core/print_tables.h"

#include <algorithm>

namespace kcore::print {

void sort_printers(std::vector<PrinterRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const PrinterRow& a, const PrinterRow& b) {
        // Byte order of the windows-1256 codes, as unsigned characters.
        return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                            [](char x, char y) {
                                                // Where char is signed, codes from 0x80 up would
                                                // otherwise sort before the ASCII letters.
                                                return static_cast<unsigned char>(x) <
                                                       static_cast<unsigned char>(y);
                                            });
    });
}

namespace {

// "Pdf  " and "PDF" fold to the same text; bytes outside a-z must match exactly.
std::string folded(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

int default_printer_index(const std::vector<PrinterRow>& rows, std::string_view default_name) {
    if (rows.empty()) return -1;
    const std::string want = folded(default_name);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (folded(rows[i].name) == want) return static_cast<int>(i);
    // With no match the first row is taken; -1 is left for an empty list.
    return 0;
}

std::vector<CapRow> cap_rows(int count, std::string_view numbers, std::string_view names, std::size_t slot) {
    std::vector<CapRow> rows;
    if (count <= 0) return rows;
    // Each number takes two bytes: a count of 5 with 7 bytes gives 3 rows.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), numbers.size() / 2);
    rows.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        CapRow r;
        // Low byte first: 0x09, 0x01 gives 1 * 256 + 9 = 265.
        r.number = static_cast<std::uint16_t>(static_cast<unsigned char>(numbers[2 * k + 1]) * 256 +
                                              static_cast<unsigned char>(numbers[2 * k]));
        if (slot > 0 && k * slot < names.size()) {
            std::string_view s = names.substr(k * slot, slot);
            // A name that fills its slot has no terminating zero and is taken whole.
            const std::size_t zero = s.find('\0');
            if (zero != std::string_view::npos) s = s.substr(0, zero);
            r.name = std::string(s);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

int default_cap_index(const std::vector<CapRow>& rows, int default_number) {
    int found = -1;
    // No early exit: among equal numbers the last row wins, unlike in start_paper_index.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].number == default_number) found = static_cast<int>(k);
    return found;
}

int start_paper_index(const std::vector<CapRow>& papers) {
    for (std::size_t k = 0; k < papers.size(); ++k)
        if (papers[k].number == kStartPaper) return static_cast<int>(k);
    return -1;
}

}  // namespace kcore::print
