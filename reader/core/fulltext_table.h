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
// it for whoever reads the table next (a failure noted before, by another
// reader, stays).
class TableFullTextSource : public FullTextSource {
public:
    explicit TableFullTextSource(const Table& table) : table_(table) { table_.refresh(); }
    std::uint32_t record_count() const override { return table_.record_count(); }
    std::string_view dsc(std::uint32_t recno) override;
    const PageFailure* failure() const override { return failed_ ? &failure_ : nullptr; }

private:
    const Table& table_;
    bool failed_ = false;
    PageFailure failure_;
};

// The first record from the top whose CODE equals the code.
FindByCode table_find_by_code(const Table& table);

// A record's fields as a result page shows them.
inline ResultEntry result_entry(const Record& rec) {
    return ResultEntry{rec.code(), rec.parent(), rec.name(), rec.dsc(), rec.subdsc(), rec.attach()};
}

}  // namespace kcore
