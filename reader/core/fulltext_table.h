#pragma once
// The content table as the full-text search and its result pages read it.
#include <string>

#include "core/fulltext.h"
#include "core/resultpage.h"
#include "core/table/table.h"

namespace kcore {

// DSC of each record, read in place from the mapped memo file. A memo that
// cannot be read (a record or memo lost to a file cut short under the reader
// too) is told by failure() for its own record; the table keeps no note of
// it for whoever reads the table next.
class TableFullTextSource : public FullTextSource {
public:
    explicit TableFullTextSource(const Table& table) : table_(table) { table_.refresh(); }
    std::uint32_t record_count() const override { return table_.record_count(); }
    std::string_view dsc(std::uint32_t recno) override {
        failed_ = false;
        const Field* f = table_.content_fields().dsc;
        if (!f) return {};
        // A record lost to a cut is invalid, and the table notes why.
        const Record rec = table_.record(recno);
        Record::Text t = rec.valid() ? rec.text(*f) : Record::Text{{}, table_.last_error()};
        if (!t.status) {
            failed_ = true;
            failure_.error_number = t.status.error_number;
            failure_.message = "record " + std::to_string(recno) + ": " + t.status.message;
            table_.clear_error();
        }
        return t.bytes;
    }
    const PageFailure* failure() const override { return failed_ ? &failure_ : nullptr; }

private:
    const Table& table_;
    bool failed_ = false;
    PageFailure failure_;
};

// The first record from the top whose CODE equals the code.
inline FindByCode table_find_by_code(const Table& table) {
    return [&table](std::int64_t code) -> std::optional<Ancestor> {
        const std::uint32_t r = table.locate(1, [code](const Record& rec) { return rec.code() == code; });
        if (r > table.record_count()) return std::nullopt;
        const Record rec = table.record(r);
        return Ancestor{std::string(rec.name()), rec.parent()};
    };
}

// A record's fields as a result page shows them.
inline ResultEntry result_entry(const Record& rec) {
    return ResultEntry{rec.code(), rec.parent(), rec.name(), rec.dsc(), rec.subdsc(), rec.attach()};
}

}  // namespace kcore
