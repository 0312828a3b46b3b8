/*
 * Cuts one flat byte string into table and memo bytes, opens them in memory and folds what the
 * accessors return into a volatile sum, which keeps the compiler from dropping the reads. The
 * packing function builds such a string from two separate files. No value is checked: a bad input
 * shows only as a crash, a hang or a sanitizer report.
 */
#include "core/table/table_probe.h"

#include <cstdint>

#include "core/table/table.h"

namespace kcore {

void probe_table_bytes(std::string_view input) {
    if (input.size() < 5) return;
    bool has_memo = (static_cast<uint8_t>(input[0]) & 1) != 0;
    uint64_t dbf_len = 0;
    for (int i = 4; i >= 1; --i) dbf_len = (dbf_len << 8) | static_cast<uint8_t>(input[static_cast<size_t>(i)]);
    std::string_view rest = input.substr(5);
    if (dbf_len > rest.size()) dbf_len = rest.size();
    std::string dbf(rest.substr(0, static_cast<size_t>(dbf_len)));
    std::string memo(rest.substr(static_cast<size_t>(dbf_len)));

    Table t;
    t.open_bytes(std::move(dbf), has_memo ? &memo : nullptr);
    // Asks the table, not the returned status: a cut record area reports damage yet leaves the
    // table open, and its whole records are worth reading.
    if (!t.is_open()) return;
    volatile uint64_t sink = 0;
    for (uint32_t n = 1; n <= t.record_count(); ++n) {
        Record r = t.record(n);
        sink = sink + r.deleted();
        for (const auto& f : t.fields()) {
            auto text = r.text(f);
            if (!text.bytes.empty()) sink = sink + static_cast<uint8_t>(text.bytes.front()) + static_cast<uint8_t>(text.bytes.back());
            sink = sink + static_cast<uint64_t>(r.integer(f));
            double d = r.number(f);
            // Only NaN differs from itself. Counting 1 or 0 avoids casting a double that no
            // integer can hold, which is undefined.
            sink = sink + (d == d ? 1 : 0);
        }
        sink = sink + static_cast<uint64_t>(r.code() + r.parent() + r.idbook()) + r.name().size() + r.dsc().size() +
               r.subdsc().size() + r.attach().size();
    }
    t.locate(1, [](const Record& r) { return r.idbook() == 7; });
    (void)t.record(t.record_count() + 1);
    (void)sink;
}

std::string make_probe_input(std::string_view dbf, const std::string* memo) {
    std::string out;
    out.push_back(memo ? 1 : 0);
    uint32_t n = static_cast<uint32_t>(dbf.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(n >> (8 * i)));
    out.append(dbf);
    if (memo) out.append(*memo);
    return out;
}

}  // namespace kcore
