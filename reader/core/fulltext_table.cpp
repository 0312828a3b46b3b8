#include "core/fulltext_table.h"

namespace kcore {

std::string_view TableFullTextSource::dsc(std::uint32_t recno) {
    failed_ = false;
    const Field* f = table_.content_fields().dsc;
    if (!f) return {};
    // The table keeps its first memo failure until it is cleared: only one
    // that this read put there is cleared, so one pending before stays.
    const bool none_pending = table_.last_error().ok();
    // A record lost to a cut is invalid, and the table notes why.
    const Record rec = table_.record(recno);
    Record::Text t = rec.valid() ? rec.text(*f) : Record::Text{{}, table_.last_error()};
    if (!t.status) {
        failed_ = true;
        failure_.error_number = t.status.error_number;
        failure_.message = "record " + std::to_string(recno) + ": " + t.status.message;
        if (none_pending) table_.clear_error();
    }
    return t.bytes;
}

FindByCode table_find_by_code(const Table& table) {
    return [&table](std::int64_t code) -> std::optional<Ancestor> {
        const std::uint32_t r = table.locate(1, [code](const Record& rec) { return rec.code() == code; });
        if (r > table.record_count()) return std::nullopt;
        const Record rec = table.record(r);
        return Ancestor{std::string(rec.name()), rec.parent()};
    };
}

}  // namespace kcore
