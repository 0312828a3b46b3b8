#pragma once
// The content table: a dBASE III (.dbt), FoxPro 2 (.fpt, ASCII memo pointers)
// or Visual FoxPro (.fpt, binary memo pointers) table with its memo file.
//
// The table is opened read-only and shared and is never written. Both files
// are mapped whole (or read, where mapping is not available), so reaching a
// record costs only the bytes it touches, and memo texts are views into the
// mapped memo file: nothing is copied.
//
// Records are numbered from 1 in file order. Records flagged as deleted are
// read like all others and are counted. Texts are the file's own bytes
// (windows-1256 for the content table): C fields keep their blank padding.
//
// Every failure is a Status that says what went wrong and carries the
// run-time error number its condition maps to; no damaged file makes the
// reader crash, hang or read outside the file. A file cut short while the
// table is open (a copy over it, a drive that goes away) turns the records
// and memos past the cut into damaged-data failures; what the file still
// holds reads as before.
//
//   kcore::Table t;
//   if (auto st = t.open("data/list"); !st) log(st.error_number, st.message);
//   for (uint32_t r = 1; r <= t.record_count(); ++r) {
//       kcore::Record rec = t.record(r);
//       use(rec.code(), rec.parent(), rec.name(), rec.dsc());
//   }
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kcore {

// What went wrong, and (in Status::error_number) the run-time error number
// of core/errors.h the condition maps to.
enum class TableError {
    none,
    missing,       // the table or its memo file does not exist        1
    in_use,        // the file exists but cannot be opened             3, 1705 (by the system's reason)
    damaged,       // the bytes do not make a valid table or memo      1907
    past_end,      // a memo reaching past the end of the memo file    4
    too_large,     // the file cannot be mapped or read whole          43
    out_of_range,  // a record number outside 1..record_count()        5
    io,            // reading failed                                   1002 (or the system's reason)
};

struct Status {
    TableError error = TableError::none;
    int error_number = 0;  // run-time error number; 0 when there is no error
    std::string message;   // what failed, with the file's path

    explicit operator bool() const { return error == TableError::none; }
    bool ok() const { return error == TableError::none; }
    static Status success() { return {}; }
    static Status fail(TableError e, std::string message);
    static Status fail(TableError e, int error_number, std::string message);
};

// The error number a condition maps to when the system gives no reason.
int table_error_number(TableError e);

enum class TableKind { dbase3, foxpro2, visual_foxpro };

struct Field {
    std::string name;       // upper case as stored, without its NUL padding
    char type = 'C';        // C, N, F, I, M, B, Y, D, L, T, ...
    uint32_t offset = 0;    // from the start of the record (byte 0 is the deletion flag)
    uint32_t length = 0;
    uint8_t decimals = 0;
};

class Table;
struct TableData;  // the open table's state, shared by its records

// One record: a window on the mapped table. Valid as long as its table is
// open (moving the table keeps it valid).
class Record {
public:
    Record() = default;

    uint32_t number() const { return number_; }  // 1-based; 0 for an invalid record
    bool valid() const { return table_ != nullptr; }
    bool deleted() const { return !bytes_.empty() && bytes_[0] == '*'; }
    std::string_view bytes() const { return bytes_; }  // the whole record, flag included

    // The field's bytes in the record, as stored.
    std::string_view raw(const Field& f) const;
    // N, F (ASCII), I (int32), B (double), Y (currency) as a number; 0 when
    // blank, unreadable or of another type. integer() takes the whole part.
    double number(const Field& f) const;
    int64_t integer(const Field& f) const;
    // C: the stored bytes, blank padding kept. M: the memo's text (a view
    // into the memo file); empty when there is none. On a memo failure the
    // text is empty and the status says why (also kept as the table's
    // last_error()).
    struct Text {
        std::string_view bytes;
        Status status;
    };
    Text text(const Field& f) const;
    std::string_view text_or_empty(const Field& f) const { return text(f).bytes; }

    // The content entry's fields; 0 / empty when the table lacks the field.
    int64_t code() const;
    int64_t parent() const;
    int64_t idbook() const;
    std::string_view name() const;    // blank-padded as stored
    std::string_view dsc() const;     // page text
    std::string_view subdsc() const;  // footnote
    std::string_view attach() const;  // blank-padded as stored

private:
    friend class Table;
    const TableData* table_ = nullptr;
    uint32_t number_ = 0;
    std::string_view bytes_;
};

struct OpenOptions {
    // A file larger than this is refused as too large.
    uint64_t max_file_bytes = std::numeric_limits<uint64_t>::max();
    // Do not map; read the files into memory instead.
    bool read_whole = false;
};

class Table {
public:
    Table();
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // `path` names the table with or without its ".dbf" (any case). The
    // memo file is looked for beside it. A table whose record area is cut
    // short opens with the records that are whole, and the status reports
    // the damage; every other failure leaves the table closed.
    Status open(std::string_view path, const OpenOptions& options = {});
    // The same over bytes already in memory (tests, the fuzzer). `memo`
    // null: there is no memo file.
    Status open_bytes(std::string dbf, const std::string* memo, std::string name = "<memory>");
    void close();
    bool is_open() const;

    TableKind kind() const;
    uint8_t version() const;   // byte 0 of the header
    uint8_t code_page_mark() const;
    int code_page() const;     // 1256 for the mark 0x7E and for a missing mark (0)
    uint32_t header_length() const;
    uint32_t record_length() const;
    uint32_t record_count() const;  // deleted records included
    uint32_t memo_block_size() const;  // 0 when the table has no memo file
    const std::string& path() const;   // the .dbf file opened
    const std::string& memo_path() const;

    const std::vector<Field>& fields() const;
    const Field* field(std::string_view name) const;  // case-insensitive; nullptr when absent

    // Record `number` (1-based). Out of range: an invalid Record and, with
    // `status`, the out-of-range error.
    Record record(uint32_t number, Status* status = nullptr) const;

    // Forward search: the first record from `from` on (inclusive) for which
    // `condition` holds, or record_count() + 1 when none does (the end of
    // the table). `from` past the end returns record_count() + 1.
    uint32_t locate(uint32_t from, const std::function<bool(const Record&)>& condition) const;

    // The content entry's fields, found once at open (nullptr when absent).
    struct ContentFields {
        const Field* code = nullptr;
        const Field* parent = nullptr;
        const Field* name = nullptr;
        const Field* dsc = nullptr;
        const Field* subdsc = nullptr;
        const Field* attach = nullptr;
        const Field* idbook = nullptr;
    };
    const ContentFields& content_fields() const;

    // Asks the files' sizes now: records and memos past the end of a file
    // cut short under the reader are refused from then on (a record looked
    // up with a status asks by itself).
    void refresh() const;

    // The first memo failure since the last clear_error() (sticky).
    const Status& last_error() const;
    void clear_error() const;

private:
    std::unique_ptr<TableData> d_;
};

}  // namespace kcore
