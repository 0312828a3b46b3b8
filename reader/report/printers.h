#pragma once
// Printer services of the reader: the installed printers with their ports,
// the system's default printer, the program's current printer, and a
// printer's papers and paper sources in the form of the Windows capability
// query (numbers two bytes each, least significant first; names in slots of
// 64 or 24 characters). Built on Qt's printer information and CUPS, where a
// printer's device URI stands for its port.
//
// Texts are windows-1256, like every text of the reader.
#include <memory>
#include <string>
#include <vector>

#include "core/print_tables.h"

namespace kreader {

// Capability indices of the query.
namespace dc {
constexpr int papers = 2;       // DC_PAPERS
constexpr int bins = 6;         // DC_BINS
constexpr int bin_names = 12;   // DC_BINNAMES
constexpr int paper_names = 16; // DC_PAPERNAMES
}  // namespace dc

class PrinterServices {
public:
    virtual ~PrinterServices() = default;
    // The installed printers, in the order the system lists them.
    virtual std::vector<kcore::print::PrinterRow> installed() = 0;
    // The system's default printer name (empty when none).
    virtual std::string default_printer_name() = 0;
    // The number of entries of capability `index` for the printer, filling
    // `out` (when given) with their buffer; negative on failure.
    virtual int DeviceCapabilities(const std::string& name, const std::string& port, int index,
                                   std::string* out) = 0;
    // The printer's default paper and paper source as Windows codes; 0 when
    // it has none.
    virtual int default_paper(const std::string& name) = 0;
    virtual int default_source(const std::string& name) = 0;

    // The program's current printer: the system default until set.
    std::string current_printer();
    void set_current_printer(const std::string& name) { current_ = name; current_set_ = true; }

private:
    std::string current_;
    bool current_set_ = false;
};

// The system's printers (Qt + CUPS). One for the run of the program.
PrinterServices& system_printers();

// The services the print dialog uses: system_printers() unless replaced
// (tests put a fake in). Returns the previous one.
PrinterServices& printer_services();
PrinterServices* install_printer_services(PrinterServices* services);

// The Windows bin code of a CUPS media-source keyword ("auto" 7, "manual" 4,
// ...; a keyword without one gets 256 + its position in the list).
int bin_code(const std::string& keyword, int position);

}  // namespace kreader
