#pragma once
// The content table as the full-text search and its result pages read it.
#include "core/fulltext.h"
#include "core/resultpage.h"
#include "core/table/table.h"

namespace kcore {

// DSC of each record, read in place from the mapped memo file.
class TableFullTextSource : public FullTextSource {
public:
    explicit TableFullTextSource(const Table& table) : table_(table) {}
    std::uint32_t record_count() const override { return table_.record_count(); }
    std::string_view dsc(std::uint32_t recno) override { return table_.record(recno).dsc(); }

private:
    const Table& table_;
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
