/*
 * Reads dBASE and FoxPro tables and their memo files, from disk or from memory, and decodes fields
 * only when they are asked for. Opening loads both files into one TableData, and parse() checks
 * the header, lays out the fields and caps the record count at what the file holds. A Record is
 * then a pointer to that TableData plus a view of the row's bytes, so records and the text they
 * return last only until the table is closed or opened again. Read failures met along the way
 * collect in last_error, where the first one stays until clear_error().
 */
#include "core/table/table.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/errors.h"
#include "core/table/byte_reader.h"
#include "core/table/mapped_file.h"

namespace kcore {

// The switch has no default, so a compiler that checks enum coverage can point out a new
// TableError. A value outside the list gets the read/write number.
int table_error_number(TableError e) {
    switch (e) {
        case TableError::none: return 0;
        case TableError::missing: return err::file_not_found;
        case TableError::in_use: return err::file_in_use;
        case TableError::damaged: return err::damaged_data;
        case TableError::past_end: return err::end_of_file;
        case TableError::too_large: return err::no_memory;
        case TableError::out_of_range: return err::record_out_of_range;
        case TableError::io: return err::read_write_failed;
    }
    return err::read_write_failed;
}

Status Status::fail(TableError e, int error_number, std::string message) {
    Status s;
    s.error = e;
    s.error_number = error_number;
    s.message = std::move(message);
    return s;
}

// Takes the number from table_error_number(); the other overload is for a caller that has a number
// of its own.
Status Status::fail(TableError e, std::string message) {
    Status s;
    s.error = e;
    s.error_number = table_error_number(e);
    s.message = std::move(message);
    return s;
}

namespace {

// An fpt memo has a big-endian type and length in front. A dbt memo runs to a 0x1A byte or, in
// version 0x8B tables, may have a little-endian length in front.
enum class MemoStyle { none, fpt, dbt };
enum class PointerStyle { ascii, binary };

// Both the smallest .fpt file accepted and the lowest offset at which a memo block may start.
constexpr uint32_t kFptHeader = 512;
constexpr uint32_t kDbtBlock = 512;

// Folds ASCII letters only and ignores the locale. Bytes from 0x80 up must match exactly.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

bool ends_with_i(std::string_view s, std::string_view suffix) {
    // The size test comes first because s.size() - suffix.size() would wrap around for a shorter
    // string.
    return s.size() >= suffix.size() && iequals(s.substr(s.size() - suffix.size()), suffix);
}

// `dir/name` as it is, or a file in `dir` whose name matches ignoring case
// (tables copied from a Windows medium keep whatever case they had).
std::optional<std::string> find_file(const std::filesystem::path& file) {
    // With an error_code these calls report trouble instead of throwing. A directory that can't be
    // listed therefore ends the loop and counts as not found.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return file.string();
    auto dir = file.parent_path();
    auto want = file.filename().string();
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
        auto name = it->path().filename().string();
        if (iequals(name, want)) return (dir / name).string();
    }
    return std::nullopt;
}

std::string_view trim(std::string_view s) {
    // NUL counts as blank because fixed-width values may be padded with zeros as well as spaces.
    auto blank = [](char c) { return c == ' ' || c == '\0' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

int code_page_of_mark(uint8_t mark) {
    switch (mark) {
        case 0x00: return 1256;  // no mark: the product's texts are windows-1256
        case 0x7E: return 1256;
        case 0x01: return 437;
        case 0x02: return 850;
        case 0x03: return 1252;
        case 0x7D: return 1255;
        case 0x7C: return 874;
        case 0xC8: return 1250;
        case 0xC9: return 1251;
        case 0xCA: return 1254;
        case 0xCB: return 1253;
        case 0x7B: return 932;
        case 0x7A: return 936;
        case 0x79: return 949;
        case 0x78: return 950;
        default: return 1256;
    }
}

// Reads an optional sign and the digits up to the first other character: " -7 " gives -7, "12.75"
// gives 12 and a blank field gives 0.
int64_t parse_whole(std::string_view s) {
    s = trim(s);
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        // Keeps v * 10 + 9 within int64_t. Once v is above 922337203685477579 the remaining digits
        // are dropped and the ones read so far stand.
        if (v > (std::numeric_limits<int64_t>::max() - 9) / 10) break;  // saturates
        v = v * 10 + (c - '0');
    }
    return neg ? -v : v;
}

double parse_number(std::string_view s) {
    s = trim(s);
    // from_chars accepts neither a leading plus nor leading blanks, so both are removed first. It
    // also ignores the locale, so the decimal point is always a dot.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc()) return 0;
    return v;
}

}  // namespace

// Everything behind an open Table. Table holds it by unique_ptr, so moving a Table leaves this
// object at its address and the records that point to it stay valid.
struct TableData {
    MappedFile dbf;
    MappedFile memo;
    // Set by parse() once the headers are usable. It can be true although parse() returned a
    // failure, when only the record area is short.
    bool open = false;
    TableKind kind = TableKind::visual_foxpro;
    MemoStyle memo_style = MemoStyle::none;
    uint8_t version = 0;
    uint8_t cp_mark = 0;
    uint32_t header_length = 0;
    // Counts the one byte in front of the fields, which is why field offsets start at 1.
    uint32_t record_length = 0;
    uint32_t record_count = 0;
    uint32_t block_size = 0;
    std::string path, memo_path;
    // content points into this vector, so it must not grow or be reordered once content is filled.
    std::vector<Field> fields;
    Table::ContentFields content;
    // Mutable because reading is const, yet a failed read has to leave its status behind.
    mutable Status last_error;
    mutable bool cut_noted = false;  // a cut found while a caller read its bytes

    Status parse(bool has_memo_file);
    // A file cut short under the reader: the record or memo bytes in
    // [offset, offset + length) are no longer the file's.
    bool lost(const MappedFile& f, uint64_t offset, uint64_t length) const {
        // cut_short() goes first as the cheap test, so an intact file never pays for
        // readable_size(). With 1000 readable bytes, 50 bytes at offset 950 are still good and 51
        // are lost.
        return f.cut_short() && offset + length > f.readable_size();
    }
    Status cut_under_reader(const std::string& file) const {
        return Status::fail(TableError::damaged, "file cut short while open: " + file);
    }
    Record::Text memo_text(const Field& f, std::string_view raw) const;
    // Keeps the first failure; later ones are dropped until clear_error() makes room.
    void note(const Status& s) const {
        if (last_error.ok() && !s.ok()) last_error = s;
    }
};

Table::Table() : d_(std::make_unique<TableData>()) {}
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;

// A fresh TableData replaces the old one, so the accessors give default values afterwards, and
// records, field pointers and text from before are left dangling.
void Table::close() { d_ = std::make_unique<TableData>(); }
// d_ is null in a Table that has been moved from.
bool Table::is_open() const { return d_ && d_->open; }
TableKind Table::kind() const { return d_->kind; }
uint8_t Table::version() const { return d_->version; }
uint8_t Table::code_page_mark() const { return d_->cp_mark; }
int Table::code_page() const { return code_page_of_mark(d_->cp_mark); }
uint32_t Table::header_length() const { return d_->header_length; }
uint32_t Table::record_length() const { return d_->record_length; }
uint32_t Table::record_count() const { return d_->open ? d_->record_count : 0; }
uint32_t Table::memo_block_size() const { return d_->block_size; }
const std::string& Table::path() const { return d_->path; }
const std::string& Table::memo_path() const { return d_->memo_path; }
const std::vector<Field>& Table::fields() const { return d_->fields; }
const Table::ContentFields& Table::content_fields() const { return d_->content; }
const Status& Table::last_error() const {
    // Bytes already handed out may have been lost as the caller read them:
    // that is the first failure noted after it.
    if (!d_->cut_noted && (d_->dbf.cut_short() || d_->memo.cut_short())) {
        // The flag makes this a single report per opened table: clear_error() does not bring it
        // back.
        d_->cut_noted = true;
        d_->note(d_->cut_under_reader(d_->dbf.cut_short() ? d_->path : d_->memo_path));
    }
    return d_->last_error;
}
void Table::refresh() const {
    d_->dbf.refresh();
    d_->memo.refresh();
}
void Table::clear_error() const { d_->last_error = Status::success(); }

// The first match wins. The pointer goes into the table's own field list and ends with close() or
// the next open.
const Field* Table::field(std::string_view name) const {
    for (const auto& f : d_->fields)
        if (iequals(f.name, name)) return &f;
    return nullptr;
}

Status Table::open(std::string_view path_in, const OpenOptions& options) {
    close();
    std::string path(path_in);
    // "books" becomes "books.dbf", while "books.DBF" is taken as it is.
    std::filesystem::path dbf_path = ends_with_i(path, ".dbf") ? std::filesystem::path(path) : std::filesystem::path(path + ".dbf");
    auto found = find_file(dbf_path);
    if (!found) return Status::fail(TableError::missing, "table does not exist: " + dbf_path.string());
    d_->path = *found;
    if (auto st = d_->dbf.open(d_->path, options.max_file_bytes, options.read_whole); !st) {
        close();
        return st;
    }

    // The memo file: beside the table, same stem, .fpt or .dbt by the table's kind.
    std::string_view head = d_->dbf.bytes();
    // The version byte is needed before parse() runs because it decides which memo extension is
    // tried first.
    uint8_t version = head.empty() ? 0 : static_cast<uint8_t>(head[0]);
    // The same four versions make up the dbase3 case in parse() and the test in open_bytes(); keep
    // the three in step.
    bool dbase = version == 0x83 || version == 0x8B || version == 0x03 || version == 0x02;
    std::filesystem::path stem = std::filesystem::path(d_->path);
    std::filesystem::path first = std::filesystem::path(stem).replace_extension(dbase ? ".dbt" : ".fpt");
    std::filesystem::path second = std::filesystem::path(stem).replace_extension(dbase ? ".fpt" : ".dbt");
    std::optional<std::string> memo = find_file(first);
    if (!memo) memo = find_file(second);
    if (memo) {
        d_->memo_path = *memo;
        // This happens before the fields are known, so a memo file that exists but can't be opened
        // fails the table even if no field uses it.
        if (auto st = d_->memo.open(d_->memo_path, options.max_file_bytes, options.read_whole); !st) {
            close();
            return st;
        }
    } else {
        // Keeps the expected name so that parse() can put it in its message. A table without memo
        // fields opens normally.
        d_->memo_path = first.string();
    }
    Status st = d_->parse(memo.has_value());
    // The open flag decides here, not the status: a table with a short record area stays open and
    // still returns its failure, so a caller can read the records that are whole.
    if (!d_->open) {
        auto keep = st;
        close();
        return keep;
    }
    return st;
}

// Works without touching the disk. The name is given without extension and appears in messages;
// the memo extension added to it also makes parse() choose the memo format. The table bytes are
// moved in, the memo bytes copied.
Status Table::open_bytes(std::string dbf, const std::string* memo, std::string name) {
    close();
    uint8_t version = dbf.empty() ? 0 : static_cast<uint8_t>(dbf[0]);
    bool dbase = version == 0x83 || version == 0x8B || version == 0x03 || version == 0x02;
    d_->path = name + ".dbf";
    d_->memo_path = name + (dbase ? ".dbt" : ".fpt");
    d_->dbf.assign(std::move(dbf));
    if (memo) d_->memo.assign(*memo);
    Status st = d_->parse(memo != nullptr);
    if (!d_->open) {
        auto keep = st;
        close();
        return keep;
    }
    return st;
}

// Any return before open is set leaves the table unusable, and both open functions then close it.
// Lengths must be settled before offsets, and the fields before the memo checks and content.
Status TableData::parse(bool has_memo_file) {
    std::string_view file = dbf.bytes();
    ByteReader r(file);
    auto damaged = [&](const std::string& what) { return Status::fail(TableError::damaged, what + ": " + path); };

    // Covers the fixed part of the header, so the reads below, up to offset 29, are in range.
    if (file.size() < 32) return damaged("table header cut short");
    version = r.u8(0);
    switch (version) {
        case 0x30:
        case 0x31:
        case 0x32: kind = TableKind::visual_foxpro; break;
        case 0xF5:
        case 0xFB: kind = TableKind::foxpro2; break;
        case 0x02:
        case 0x03:
        case 0x83:
        case 0x8B: kind = TableKind::dbase3; break;
        default: return damaged("not a table (version byte " + std::to_string(version) + ")");
    }
    record_count = r.u32le(4);
    header_length = r.u16le(8);
    record_length = r.u16le(10);
    cp_mark = r.u8(29);
    // 33 is the 32 fixed bytes plus one for the 0x0D mark.
    if (header_length < 33) return damaged("header length " + std::to_string(header_length) + " too small");
    if (header_length > file.size()) return damaged("table header cut short");
    // Also keeps the division that counts whole records from dividing by zero.
    if (record_length < 1) return damaged("record length 0");

    // Field descriptors: 32 bytes each from offset 32 up to the 0x0D mark.
    // Offsets are summed from the lengths; the stored ones are not reliable.
    fields.clear();
    bool has_memo_fields = false;
    // Both sums start at 1 for the byte in front of the fields. sum uses the plain lengths,
    // sum_long_c the two-byte ones.
    uint64_t off = 32, sum = 1, sum_long_c = 1;
    std::vector<uint32_t> long_c;  // lengths with the decimals byte as high byte (long C fields)
    while (off < header_length && r.u8(off) != 0x0D) {
        if (off + 32 > header_length) return damaged("field descriptors cut short");
        Field f;
        auto raw_name = r.bytes(off, 11);
        // The name ends at its first NUL, whatever follows in the 11 bytes. The min() covers a
        // name that has no NUL.
        f.name = std::string(trim(raw_name.substr(0, std::min(raw_name.find('\0'), raw_name.size()))));
        f.type = static_cast<char>(r.u8(off + 11));
        if (f.type >= 'a' && f.type <= 'z') f.type = static_cast<char>(f.type - 32);
        f.length = r.u8(off + 16);
        f.decimals = r.u8(off + 17);
        // A C field with length byte 44 and decimals byte 1 gives 44 + 256 = 300.
        uint32_t wide = f.type == 'C' ? f.length | (static_cast<uint32_t>(f.decimals) << 8) : f.length;
        if (f.length == 0 && wide == 0) return damaged("field " + f.name + " has length 0");
        if (f.type == 'M' || f.type == 'G' || f.type == 'P') {
            // memo_text() tells binary pointers from ASCII ones by this length alone.
            if (f.length != 4 && f.length != 10) return damaged("memo field " + f.name + " has length " + std::to_string(f.length));
            has_memo_fields = true;
        }
        sum += f.length;
        sum_long_c += wide;
        long_c.push_back(wide);
        fields.push_back(std::move(f));
        off += 32;
    }
    if (r.failed()) return damaged("table header cut short");
    if (fields.empty()) return damaged("table has no fields");
    // FoxPro and Clipper store C fields longer than 255 bytes with the high
    // byte in the decimals: take those lengths when they make the record.
    bool use_long = sum > record_length || (sum != record_length && sum_long_c == record_length);
    // Fields of C 300 (stored as 44 and 1) and N 10 sum to 55 plain and 311 long, so a record
    // length of 311 selects the long lengths. When the plain sum already fits exactly, the
    // decimals byte is left alone. Either way the fields end up inside the record.
    if (use_long) {
        if (sum_long_c > record_length) return damaged("fields longer than the record length " + std::to_string(record_length));
        for (size_t i = 0; i < fields.size(); ++i) fields[i].length = long_c[i];
    }
    // Runs after the choice of lengths, since each offset depends on the final lengths before it.
    uint32_t pos = 1;
    for (auto& f : fields) {
        f.offset = pos;
        pos += f.length;
    }

    // Memo file.
    memo_style = MemoStyle::none;
    block_size = 0;
    if (has_memo_fields) {
        if (!has_memo_file) return Status::fail(TableError::missing, "memo file does not exist: " + memo_path);
        std::string_view m = memo.bytes();
        ByteReader mr(m);
        // The extension of the memo file actually found sets the format, not the table's version.
        bool dbt = ends_with_i(memo_path, ".dbt");
        if (dbt) {
            memo_style = MemoStyle::dbt;
            block_size = kDbtBlock;
            if (version == 0x8B) {  // dBASE IV keeps its block size in the header
                uint32_t bs = mr.u16le(20);
                if (mr.failed()) return damaged("memo header cut short");
                // A stored 0 keeps the 512 set above.
                if (bs != 0) block_size = bs;
            }
            if (m.size() < 4) return Status::fail(TableError::damaged, "memo header cut short: " + memo_path);
        } else {
            memo_style = MemoStyle::fpt;
            if (m.size() < kFptHeader) return Status::fail(TableError::damaged, "memo header cut short: " + memo_path);
            block_size = mr.u16be(6);
            if (block_size == 0) return Status::fail(TableError::damaged, "memo block size 0: " + memo_path);
            // The first block after the header must fit whenever memos are stored.
            uint64_t first = (uint64_t{kFptHeader} + block_size - 1) / block_size * block_size;
            // Block size 64 rounds the 512-byte header up to 512, so the file needs 520 bytes;
            // block size 1000 rounds it to 1000 and needs 1008. A file that is only a header holds
            // no memos and passes.
            if (m.size() > kFptHeader && first + 8 > m.size())
                return Status::fail(TableError::damaged,
                                    "memo block size " + std::to_string(block_size) + " does not fit the memo file: " + memo_path);
        }
    }

    // The record area: trust the count, not the file end, but never read
    // past the end. A cut-short area keeps the records that are whole.
    open = true;
    content.code = nullptr;
    content = Table::ContentFields{};
    // A column the table lacks leaves its pointer null, and the matching Record accessor then
    // gives 0 or empty text.
    auto find = [&](std::string_view n) -> const Field* {
        for (const auto& f : fields)
            if (iequals(f.name, n)) return &f;
        return nullptr;
    };
    content.code = find("CODE");
    content.parent = find("PARENT");
    content.name = find("NAME");
    content.dsc = find("DSC");
    content.subdsc = find("SUBDSC");
    content.attach = find("ATTACH");
    content.idbook = find("IDBOOK");

    // The header was checked to fit, so the subtraction can't wrap. A 1250-byte file with a
    // 296-byte header and 100-byte records holds 954 / 100 = 9 whole records; a stored count of 12
    // is lowered to 9.
    uint64_t whole = (file.size() - header_length) / record_length;
    if (whole < record_count) {
        Status st = damaged("record area cut short: " + std::to_string(whole) + " of " + std::to_string(record_count) +
                            " records are whole");
        record_count = static_cast<uint32_t>(whole);
        return st;
    }
    return Status::success();
}

Record Table::record(uint32_t number, Status* status) const {
    Record rec;
    if (!d_->open || number < 1 || number > d_->record_count) {
        // A bad number is reported through status only and is not noted in last_error.
        if (status)
            *status = Status::fail(TableError::out_of_range, "record " + std::to_string(number) + " out of range 1.." +
                                                                 std::to_string(record_count()) + ": " + d_->path);
        return rec;
    }
    // Computed in 64 bits because the product can exceed 32. With a 296-byte header and 100-byte
    // records, record 3 starts at 296 + 200 = 496.
    uint64_t at = d_->header_length + uint64_t{number - 1} * d_->record_length;
    // Only a caller that wants a status pays for asking the file sizes; without one, just cuts
    // already known are caught.
    if (status) refresh();
    if (d_->lost(d_->dbf, at, d_->record_length)) {
        Status cut = d_->cut_under_reader(d_->path);
        d_->note(cut);
        if (status) *status = cut;
        return rec;
    }
    // Nothing is copied: the record borrows the table's data and the file's bytes.
    rec.table_ = d_.get();
    rec.number_ = number;
    rec.bytes_ = d_->dbf.bytes().substr(static_cast<size_t>(at), d_->record_length);
    if (status) *status = Status::success();
    return rec;
}

// Returns the first matching number at or after from, or record_count + 1 when there is none; from
// 0 means 1. Records are fetched without a status, so the condition may be given an empty record
// if the file was cut.
uint32_t Table::locate(uint32_t from, const std::function<bool(const Record&)>& condition) const {
    uint32_t n = record_count();
    for (uint32_t r = std::max<uint32_t>(from, 1); r <= n; ++r)
        if (condition(record(r))) return r;
    return n + 1;
}

std::string_view Record::raw(const Field& f) const {
    // Guards against an empty record, and against a field whose range does not fit this one.
    if (!table_ || uint64_t{f.offset} + f.length > bytes_.size()) return {};
    return bytes_.substr(f.offset, f.length);
}

double Record::number(const Field& f) const {
    auto b = raw(f);
    // raw() gives an empty view when the field doesn't fit, so such a field reads as 0, the same
    // as a stored zero.
    if (b.size() != f.length || b.empty()) return 0;
    ByteReader r(b);
    switch (f.type) {
        case 'N':
        case 'F': return parse_number(b);
        case 'I': return b.size() >= 4 ? static_cast<double>(static_cast<int32_t>(r.u32le(0))) : 0;
        case 'B': {
            if (b.size() < 8) return 0;
            uint64_t bits = r.u64le(0);
            double v;
            // Copies the bits into a double; a pointer cast would break the aliasing rules.
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        // Y holds a whole number of ten-thousandths: 12345600 is 1234.56.
        case 'Y': return b.size() >= 8 ? static_cast<double>(static_cast<int64_t>(r.u64le(0))) / 10000.0 : 0;
        default: return 0;
    }
}

int64_t Record::integer(const Field& f) const {
    auto b = raw(f);
    if (b.size() != f.length || b.empty()) return 0;
    ByteReader r(b);
    switch (f.type) {
        case 'N':
        // Parsed directly rather than through number(), because a double can't hold every whole
        // number above 2^53.
        case 'F': return parse_whole(b);
        case 'I': return b.size() >= 4 ? static_cast<int32_t>(r.u32le(0)) : 0;
        // Integer division drops the fraction toward zero: 19999 gives 1 and -19999 gives -1.
        case 'Y': return b.size() >= 8 ? static_cast<int64_t>(r.u64le(0)) / 10000 : 0;
        case 'B': {
            double v = number(f);
            // Converting a double outside the int64_t range is undefined. Written as a negation,
            // the test turns NaN away too.
            if (!(v > -9.2e18 && v < 9.2e18)) return 0;
            return static_cast<int64_t>(v);
        }
        default: return 0;
    }
}

// Fields other than M, G and P come back as stored, padding included. For those three the field
// holds a pointer, and memo_text() follows it.
Record::Text Record::text(const Field& f) const {
    auto b = raw(f);
    if (f.type == 'M' || f.type == 'G' || f.type == 'P') {
        if (!table_) return {};
        // The pointer's own bytes may have been lost as they were read.
        const uint64_t at = static_cast<uint64_t>(bytes_.data() - table_->dbf.bytes().data());
        // Lost bytes read as zeros, which would decode as pointer 0 and pass for an empty memo, so
        // the cut has to be found before the pointer is decoded.
        if (table_->lost(table_->dbf, at, bytes_.size())) {
            Record::Text cut{{}, table_->cut_under_reader(table_->path)};
            table_->note(cut.status);
            return cut;
        }
        auto t = table_->memo_text(f, b);
        table_->note(t.status);
        return t;
    }
    return {b, Status::success()};
}

// Turns the pointer into a byte offset, then finds the memo's length by the rules of its format
// and returns a view into the memo file. It notes nothing itself; text() does that.
Record::Text TableData::memo_text(const Field& f, std::string_view raw) const {
    auto damaged = [&](const std::string& what) {
        return Record::Text{{}, Status::fail(TableError::damaged, what + " (field " + f.name + "): " + memo_path)};
    };
    auto past_end = [&](const std::string& what) {
        return Record::Text{{}, Status::fail(TableError::past_end, what + " (field " + f.name + "): " + memo_path)};
    };
    if (raw.size() != f.length) return {};
    // The pointer: a block number, 4 bytes little-endian or 10 ASCII digits.
    uint64_t block = 0;
    if (f.length == 4) {
        // Four spaces mean no memo. Read as a number they would be block 538976288.
        if (raw == "    ") return {};
        ByteReader r(raw);
        block = r.u32le(0);
    } else {
        // Padding is trimmed, so a blank pointer gives block 0. Ten digits stay far below the
        // 64-bit limit.
        auto digits = trim(raw);
        for (char c : digits) {
            if (c < '0' || c > '9') return damaged("memo pointer is not a number");
            block = block * 10 + static_cast<uint64_t>(c - '0');
        }
    }
    if (block == 0) return {};
    if (memo_style == MemoStyle::none || block_size == 0) return damaged("memo without a memo file");
    std::string_view m = memo.bytes();
    ByteReader mr(m);
    // Blocks count from the start of the file, header included: block 9 of 64 bytes is at 576. A
    // ten-digit block times a 16-bit size still fits in 64 bits.
    uint64_t at = block * block_size;
    if (memo_style == MemoStyle::fpt) {
        if (at < kFptHeader) return damaged("memo pointer " + std::to_string(block) + " inside the memo header");
        if (!mr.has(at, 8)) return past_end("memo pointer " + std::to_string(block) + " past the end of the memo file");
        uint32_t type = mr.u32be(at);
        // A larger type means the pointer does not lead to the start of a memo block.
        if (type > 2) return damaged("no memo block at block " + std::to_string(block));
        uint32_t length = mr.u32be(at + 4);
        if (!mr.has(at + 8, length))
            return past_end("memo at block " + std::to_string(block) + " runs past the end of the memo file");
        // Checked after the length is read, as only then is the range known. The range includes
        // the 8 bytes in front, so a length that came from zeroed bytes is caught as well.
        if (lost(memo, at, uint64_t{8} + length)) return {{}, cut_under_reader(memo_path)};
        return {m.substr(static_cast<size_t>(at + 8), length), Status::success()};
    }
    // .dbt
    if (at >= m.size()) return past_end("memo pointer " + std::to_string(block) + " past the end of the memo file");
    // Without this marker the block is read as plain text up to 0x1A, as in the other versions.
    if (version == 0x8B && mr.has(at, 8) && mr.u32le(at) == 0x0008FFFFu) {
        uint32_t length = mr.u32le(at + 4);  // counts its own 8 bytes
        // A smaller value would make length - 8 wrap around. A stored 20 means 12 bytes of text.
        if (length < 8) return damaged("memo at block " + std::to_string(block) + " has a bad length");
        if (!mr.has(at, length))
            return past_end("memo at block " + std::to_string(block) + " runs past the end of the memo file");
        if (lost(memo, at, length)) return {{}, cut_under_reader(memo_path)};
        return {m.substr(static_cast<size_t>(at + 8), length - 8), Status::success()};
    }
    std::string_view rest = m.substr(static_cast<size_t>(at));
    // The text may span several blocks; without a 0x1A it runs to the end of the file. The mark
    // itself is left out.
    const void* end = std::memchr(rest.data(), 0x1A, rest.size());
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - rest.data()) : rest.size();
    if (lost(memo, at, length)) return {{}, cut_under_reader(memo_path)};
    return {rest.substr(0, length), Status::success()};
}

namespace {
int64_t whole_of(const Record& r, const Field* f) { return f ? r.integer(*f) : 0; }
// Drops the status, but text() has already noted a memo failure, so last_error() tells a failed
// memo from an empty one.
std::string_view text_of(const Record& r, const Field* f) { return f ? r.text(*f).bytes : std::string_view{}; }
}  // namespace

// 0 also stands for a record without a table and for a missing column, so it doesn't prove that
// the file stores 0.
int64_t Record::code() const { return table_ ? whole_of(*this, table_->content.code) : 0; }
int64_t Record::parent() const { return table_ ? whole_of(*this, table_->content.parent) : 0; }
int64_t Record::idbook() const { return table_ ? whole_of(*this, table_->content.idbook) : 0; }
std::string_view Record::name() const { return table_ ? text_of(*this, table_->content.name) : std::string_view{}; }
std::string_view Record::dsc() const { return table_ ? text_of(*this, table_->content.dsc) : std::string_view{}; }
std::string_view Record::subdsc() const { return table_ ? text_of(*this, table_->content.subdsc) : std::string_view{}; }
std::string_view Record::attach() const { return table_ ? text_of(*this, table_->content.attach) : std::string_view{}; }

}  // namespace kcore
