#pragma once
// The tables of the notes print dialog: the printers (`arrPrint`), the papers
// (`arrHirtia`) and the paper sources (`arrSursa`), filled from what the
// printer services report, and which row each list selects.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kcore::print {

// One row of `arrPrint`.
struct PrinterRow {
    std::string name;
    std::string port;
};

// One row of `arrHirtia` or `arrSursa`.
struct CapRow {
    std::string name;
    std::uint16_t number = 0;
};

// Sorted by name in ascending byte order, case-sensitive ("Zeta" before "alpha").
void sort_printers(std::vector<PrinterRow>& rows);

// The index of the first row whose name equals `default_name`, ignoring letter
// case and trailing blanks; 0 when none does (and -1 for no rows).
int default_printer_index(const std::vector<PrinterRow>& rows, std::string_view default_name);

// The rows described by the two buffers of a capability query of `count`
// entries: numbers two bytes each, least significant first; names in slots of
// `slot` characters, each up to its first zero byte (the whole slot without one).
// A count of 0 or below gives no rows; buffers shorter than the count says
// give the rows they hold.
std::vector<CapRow> cap_rows(int count, std::string_view numbers, std::string_view names, std::size_t slot);

// The row the list selects for the printer's default: the last row whose
// number equals it; -1 when none does.
int default_cap_index(const std::vector<CapRow>& rows, int default_number);

// The start paper (Windows code 4) of the dialog's opening: the first row of
// that number, -1 when the printer offers none.
constexpr std::uint16_t kStartPaper = 4;
int start_paper_index(const std::vector<CapRow>& papers);

// The slot widths of the capability names.
constexpr std::size_t kPaperNameSlot = 64;
constexpr std::size_t kBinNameSlot = 24;

}  // namespace kcore::print
