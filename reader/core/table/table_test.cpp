// The table reader against tables written by python3-dbf (an independent
// writer), in the three layouts, and against damaged copies of them.
#include "core/table/table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cp1256.h"
#include "core/fulltext.h"
#include "core/fulltext_table.h"
#include "core/table/table_probe.h"

namespace fs = std::filesystem;
using kcore::Record;
using kcore::Status;
using kcore::Table;
using kcore::TableError;
using kcore::TableKind;

namespace {

// The literals here are UTF-8 while the table hands out windows-1256 bytes, so expected texts pass
// through this before they are compared.
std::string cp(std::string_view utf8) { return kcore::utf8_to_cp1256(utf8); }

// Binary mode keeps CR LF and zero bytes as they are. A file that cannot be opened gives an empty
// string, not an error.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Strips blanks only, so a stray NUL or line break at the end of a field still makes a comparison
// fail. An all-blank field becomes "". The result is a copy and may outlive the table.
std::string rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The fixtures, written once per test process by the committed script.
class Fixtures : public ::testing::Test {
public:
    // Runs before the first test of each suite built on this class. The process id in the path
    // keeps test programs running side by side apart, and a leftover directory with the same id is
    // removed first.
    static void SetUpTestSuite() {
        dir_ = fs::path(KESTORIN_BINARY_DIR) / "test-tmp" / ("table-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::string cmd = "/usr/bin/python3 '" + std::string(KESTORIN_SOURCE_DIR) +
                          "/tests/fixtures/table/make_tables.py' '" + dir_.string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    // The path has no extension, e.g. <dir_>/vfp/list, so most tests also exercise the search for
    // the table file. Code that needs the file itself appends ".dbf".
    static fs::path at(std::string_view layout) { return dir_ / layout / "list"; }

protected:
    // One static shared by all suites derived from this class. They use the same path in turn,
    // each building it and removing it at the end, so no test may count on files left by another
    // suite.
    static inline fs::path dir_;
};

// --- The three layouts --------------------------------------------------

struct Layout {
    const char* dir;
    TableKind kind;
    uint8_t mark;
    // False where SUBDSC is a C field: there its raw bytes are text, and the check for a memo
    // pointer is skipped.
    bool subdsc_is_memo;
};

class Layouts : public Fixtures, public ::testing::WithParamInterface<Layout> {};

// The same expectations run over each layout, so the fixture script must write the same five
// records in all of them. A changed record there means a changed value here.
TEST_P(Layouts, ReadsEveryRecordAsWritten) {
    const Layout& l = GetParam();
    Table t;
    Status st = t.open(at(l.dir).string());
    ASSERT_TRUE(st) << st.message;
    EXPECT_EQ(t.kind(), l.kind);
    EXPECT_EQ(t.code_page_mark(), l.mark);
    EXPECT_EQ(t.code_page(), 1256);
    ASSERT_EQ(t.record_count(), 5u);  // the deleted record is counted
    ASSERT_NE(t.field("name"), nullptr);
    // Compares addresses, not contents: the lookup by name, here in lower case, and the fields
    // found at open must lead to the same Field object.
    EXPECT_EQ(t.field("name"), t.content_fields().name);
    EXPECT_EQ(t.field("NOSUCH"), nullptr);

    // Field offsets follow from the lengths.
    uint32_t pos = 1;
    // Counting starts at 1 because byte 0 is the deletion flag. A 40-byte field at offset 1 puts
    // the next one at 41. The sum may stay below the record length, as a record can hold bytes
    // that belong to no field.
    for (const auto& f : t.fields()) {
        EXPECT_EQ(f.offset, pos) << f.name;
        pos += f.length;
    }
    EXPECT_LE(pos, t.record_length());

    Record r1 = t.record(1);
    ASSERT_TRUE(r1.valid());
    EXPECT_FALSE(r1.deleted());
    EXPECT_EQ(r1.code(), 1);
    EXPECT_EQ(r1.parent(), 0);
    EXPECT_EQ(r1.idbook(), 1);
    // NAME keeps its blank padding, and the writer's trailing blanks with it.
    EXPECT_EQ(r1.name().size(), 40u);
    EXPECT_EQ(rtrim(r1.name()), cp("کتاب نمونه"));
    // A memo over 64 KiB, whole and as a view into the memo file.
    std::string big;
    for (int i = 0; i < 3000; ++i) big += cp("این متن صفحه‌ای بلند است. ");
    // Makes sure the expected text really is longer than 65536 bytes; a shorter one would not show
    // a length or position kept in 16 bits.
    ASSERT_GT(big.size(), 65536u);
    EXPECT_EQ(r1.dsc().size(), big.size());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of more than 64 KiB
    // each.
    EXPECT_TRUE(r1.dsc() == big);
    // An empty SUBDSC is a zero-length view when it is a memo but a run of blanks when it is a C
    // field; trimming makes both equal.
    EXPECT_EQ(rtrim(r1.subdsc()), "");
    EXPECT_EQ(rtrim(r1.attach()), "");

    // A deleted record reads like the others.
    Record r2 = t.record(2);
    EXPECT_TRUE(r2.deleted());
    EXPECT_EQ(r2.code(), 2);
    EXPECT_EQ(r2.parent(), 1);
    EXPECT_EQ(rtrim(r2.name()), cp("فصل یکم"));
    // Not trimmed: a memo carries its own length and no padding, and its CR LF must come through
    // unchanged.
    EXPECT_EQ(r2.dsc(), cp("سطر اول\r\nسطر دوم"));
    EXPECT_EQ(rtrim(r2.subdsc()), cp("پانویس"));
    EXPECT_EQ(rtrim(r2.attach()), "p1.jpg");

    // Empty memos both ways: DSC has no pointer, SUBDSC a zero-length block.
    Record r3 = t.record(3);
    auto dsc_ptr = r3.raw(*t.content_fields().dsc);
    // A missing pointer is all blanks in the ASCII layouts and all zero bytes in the binary one,
    // and both are accepted. The explicit length 2 is needed: without it the view would end at the
    // NUL and hold only the blank.
    EXPECT_EQ(dsc_ptr.find_first_not_of(std::string_view(" \0", 2)), std::string_view::npos);
    // Having no memo is a success with empty text, not a failure.
    EXPECT_TRUE(r3.text(*t.content_fields().dsc).status);
    EXPECT_EQ(r3.dsc(), "");
    if (l.subdsc_is_memo) {
        auto sub_ptr = r3.raw(*t.content_fields().subdsc);
        // A real pointer must be present here, otherwise the empty SUBDSC below would only repeat
        // the case of the missing pointer.
        EXPECT_NE(sub_ptr.find_first_not_of(std::string_view(" \0", 2)), std::string_view::npos);
    }
    EXPECT_EQ(rtrim(r3.subdsc()), "");

    EXPECT_EQ(t.record(4).idbook(), 2);
    EXPECT_EQ(rtrim(t.record(4).subdsc()), cp("یک"));
    EXPECT_EQ(t.record(5).code(), 1000007);
    EXPECT_EQ(t.record(5).parent(), 4);
    // A Status is true when there is no error. As the first memo failure sticks, this one check
    // covers all the memo reads above.
    EXPECT_TRUE(t.last_error()) << t.last_error().message;
}

// The directory name becomes the end of the test's name, so it must be unique and use only
// letters, digits and underscores. The vfp_nomark row expects mark 0 and, like the others, code
// page 1256.
INSTANTIATE_TEST_SUITE_P(Table, Layouts,
                         ::testing::Values(Layout{"vfp", TableKind::visual_foxpro, 0x7E, true},
                                           Layout{"fp", TableKind::foxpro2, 0x7E, true},
                                           Layout{"db3", TableKind::dbase3, 0x7E, true},
                                           Layout{"vfp_nomark", TableKind::visual_foxpro, 0, true},
                                           Layout{"vfp_int", TableKind::visual_foxpro, 0x7E, false}),
                         [](const auto& info) { return std::string(info.param.dir); });

// The same accessors must read a binary integer (I) and an ASCII number (F), so callers need not
// know how a table stores its codes.
TEST_F(Fixtures, NumericFieldTypes) {
    Table t;
    ASSERT_TRUE(t.open(at("vfp_int").string()));
    EXPECT_EQ(t.content_fields().code->type, 'I');
    EXPECT_EQ(t.content_fields().idbook->type, 'F');
    EXPECT_EQ(t.content_fields().subdsc->type, 'C');
    EXPECT_DOUBLE_EQ(t.record(4).number(*t.content_fields().idbook), 2.0);
    EXPECT_EQ(t.record(5).code(), 1000007);
}

TEST_F(Fixtures, RecordsByNumberAndForwardSearch) {
    Table t;
    ASSERT_TRUE(t.open(at("vfp").string() + ".dbf"));
    auto book2 = [](const Record& r) { return r.idbook() == 2; };
    // Records 4 and 5 belong to book 2. From 1 the search stops at 4; from 5 it stops at 5, as the
    // start is included; from 6 it returns the end value, 5 + 1.
    EXPECT_EQ(t.locate(1, book2), 4u);
    EXPECT_EQ(t.locate(5, book2), 5u);
    EXPECT_EQ(t.locate(6, book2), 6u);  // past the end: the end
    EXPECT_EQ(t.locate(1, [](const Record&) { return false; }), 6u);
    // 0 is no record number, yet as a start it is accepted and the search reaches the deleted
    // record 2.
    EXPECT_EQ(t.locate(0, [](const Record& r) { return r.deleted(); }), 2u);

    // Just below the range, just above it, and a number so large that multiplying it by the record
    // length overflows 32 bits.
    for (uint32_t n : {0u, 6u, 4000000000u}) {
        Status st;
        EXPECT_FALSE(t.record(n, &st).valid()) << n;
        EXPECT_EQ(st.error, TableError::out_of_range);
        EXPECT_EQ(st.error_number, 5);
    }
    Status st;
    EXPECT_TRUE(t.record(5, &st).valid());
    EXPECT_TRUE(st);

    // Records stay valid when the table is moved.
    Record r = t.record(2);
    // The record points at the table's state, not at the Table object, and the state changes owner
    // without moving in memory. Afterwards only `moved` is asked.
    Table moved = std::move(t);
    EXPECT_EQ(rtrim(r.attach()), "p1.jpg");
    EXPECT_EQ(moved.record_count(), 5u);
}

TEST_F(Fixtures, EmptyTable) {
    Table t;
    Status st = t.open(at("empty").string());
    ASSERT_TRUE(st) << st.message;
    EXPECT_EQ(t.record_count(), 0u);
    EXPECT_FALSE(t.record(1).valid());
    // The condition would accept any record, but there is none to offer, so the result is the end
    // value 0 + 1. A caller must compare with record_count(): 1 alone does not mean a record was
    // found.
    EXPECT_EQ(t.locate(1, [](const Record&) { return true; }), 1u);
}

TEST_F(Fixtures, FileNamesInAnyCase) {
    fs::path up = dir_ / "upper";
    fs::create_directories(up);
    fs::copy_file(at("vfp").string() + ".dbf", up / "LIST.DBF");
    fs::copy_file(at("vfp").string() + ".fpt", up / "LIST.FPT");
    for (auto name : {"list", "LIST", "list.dbf", "LIST.DBF"}) {
        Table t;
        Status st = t.open((up / name).string());
        ASSERT_TRUE(st) << name << ": " << st.message;
        EXPECT_EQ(t.record(2).dsc(), cp("سطر اول\r\nسطر دوم"));
    }
}

// Comparing views compares their bytes, not their addresses, so the mapped and the in-memory table
// can be set side by side. Both stay open meanwhile, which keeps the views valid.
TEST_F(Fixtures, ReadWholeGivesTheSameBytes) {
    Table mapped, read;
    ASSERT_TRUE(mapped.open(at("fp").string()));
    kcore::OpenOptions o;
    o.read_whole = true;
    ASSERT_TRUE(read.open(at("fp").string(), o));
    for (uint32_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(mapped.record(n).bytes(), read.record(n).bytes());
        EXPECT_EQ(mapped.record(n).dsc(), read.record(n).dsc());
    }
}

TEST_F(Fixtures, MissingFilesAndSizeLimit) {
    Table t;
    Status st = t.open((dir_ / "nowhere" / "list").string());
    EXPECT_EQ(st.error, TableError::missing);
    EXPECT_EQ(st.error_number, 1);
    EXPECT_FALSE(t.is_open());
    // A closed table answers 0 here, so a loop over its records simply does not run.
    EXPECT_EQ(t.record_count(), 0u);

    fs::path nomemo = dir_ / "nomemo";
    fs::create_directories(nomemo);
    fs::copy_file(at("vfp").string() + ".dbf", nomemo / "list.dbf");
    st = t.open((nomemo / "list").string());
    EXPECT_EQ(st.error, TableError::missing);
    EXPECT_EQ(st.error_number, 1);
    // A missing table and a missing memo file share the same error and number 1; only the message
    // tells them apart.
    EXPECT_NE(st.message.find("memo"), std::string::npos) << st.message;
    EXPECT_FALSE(t.is_open());

    kcore::OpenOptions small;
    // The memo file alone holds a text of over 64 KiB, so a limit of 4096 bytes has to refuse this
    // table.
    small.max_file_bytes = 4096;
    st = t.open(at("vfp").string(), small);
    EXPECT_EQ(st.error, TableError::too_large);
    EXPECT_EQ(st.error_number, 43);
}

// --- Damaged copies -----------------------------------------------------

void put_le32(std::string& s, size_t at, uint32_t v) {
    // Lowest byte first: 0x7FFFFFFF is stored as FF FF FF 7F. The string must already reach past
    // at + 3, since indexing does not check.
    for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}
// Highest byte first, the order of the memo file's own numbers, unlike those of the table file:
// 128 is stored as 00 80.
void put_be16(std::string& s, size_t at, uint16_t v) {
    s[at] = static_cast<char>(v >> 8);
    s[at + 1] = static_cast<char>(v);
}
void put_be32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * (3 - i)));
}
uint32_t le16(const std::string& s, size_t at) {
    // Each char goes through uint8_t first; where char is signed, a byte such as 0x80 would
    // otherwise fill the upper bits with ones.
    return static_cast<uint8_t>(s[at]) | static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8;
}
// Offset in the .dbf of record `n`'s field `name`.
size_t field_at(const std::string& dbf, const Table& t, uint32_t n, std::string_view name) {
    (void)dbf;
    // Records count from 1, hence n - 1. With a 500-byte header, 90-byte records and offset 12,
    // record 3 has the field at 500 + 180 + 12 = 692. The field must exist, as the lookup result
    // is not tested for null.
    return t.header_length() + (n - 1) * t.record_length() + t.field(name)->offset;
}

struct Damage {
    const char* name;
    const char* layout;
    // Changes the files; `t` is the good table opened from them.
    void (*apply)(std::string& dbf, std::string& memo, const Table& t);
    // When false, the open must fail as damaged with number 1907 and the last member is not looked
    // at.
    bool opens;               // the table still opens (the damage shows when reading)
    TableError memo_failure;  // what reading record 1's DSC gives
};

// The functions capture nothing, which lets them convert to plain function pointers. Each row
// alters one aspect of a good pair of files, and its name serves as both test name and directory
// name.
const Damage kDamages[] = {
    {"header_cut_inside_the_fixed_part", "vfp", [](std::string& d, std::string&, const Table&) { d.resize(20); }, false, TableError::none},
    {"header_cut_inside_the_fields", "vfp", [](std::string& d, std::string&, const Table&) { d.resize(100); }, false, TableError::none},
    {"header_length_past_the_file", "vfp", [](std::string& d, std::string&, const Table&) { d[8] = '\xff'; d[9] = '\x7f'; }, false, TableError::none},
    {"header_length_too_small", "vfp", [](std::string& d, std::string&, const Table&) { d[8] = 10; d[9] = 0; }, false, TableError::none},
    {"not_a_table", "vfp", [](std::string& d, std::string&, const Table&) { d[0] = 'P'; }, false, TableError::none},
    {"record_length_zero", "fp", [](std::string& d, std::string&, const Table&) { d[10] = 0; d[11] = 0; }, false, TableError::none},
    {"fields_longer_than_the_record", "db3", [](std::string& d, std::string&, const Table& t) {
         // Bytes 10 and 11 give the record length, low byte first. Declaring 10 bytes fewer while
         // leaving the field descriptions alone makes the fields run past the record.
         uint32_t len = t.record_length() - 10;
         d[10] = static_cast<char>(len);
         d[11] = static_cast<char>(len >> 8);
     }, false, TableError::none},
    {"memo_block_size_zero", "vfp", [](std::string&, std::string& m, const Table&) { put_be16(m, 6, 0); }, false, TableError::none},
    {"memo_block_size_absurd", "fp", [](std::string&, std::string& m, const Table&) { put_be16(m, 6, 0xFFFF); }, true, TableError::past_end},
    {"memo_block_size_beyond_the_file", "vfp", [](std::string&, std::string& m, const Table&) {
         // No whole block of 65535 bytes fits in a 60000-byte file, so the open itself fails. In
         // the row before, the file is longer than one such block; it opens, and the fault shows
         // when a memo is read.
         put_be16(m, 6, 0xFFFF);
         m.resize(60000);
     }, false, TableError::none},
    {"memo_block_size_wrong", "vfp", [](std::string&, std::string& m, const Table&) { put_be16(m, 6, 128); }, true, TableError::damaged},
    {"memo_header_cut", "vfp", [](std::string&, std::string& m, const Table&) { m.resize(100); }, false, TableError::none},
    {"memo_pointer_past_the_end_vfp", "vfp", [](std::string& d, std::string&, const Table& t) {
         // Times the block size, this pointer no longer fits in 32 bits. A wrapped product could
         // land inside the file and give wrong text instead of past_end.
         put_le32(d, field_at(d, t, 1, "DSC"), 0x7FFFFFFF);
     }, true, TableError::past_end},
    {"memo_pointer_past_the_end_fp", "fp", [](std::string& d, std::string&, const Table& t) {
         // Ten characters replace ten, so nothing after the pointer shifts. The number is too big
         // for 32 bits, and must still count as past the end.
         d.replace(field_at(d, t, 1, "DSC"), 10, "9999999999");
     }, true, TableError::past_end},
    {"memo_pointer_past_the_end_db3", "db3", [](std::string& d, std::string&, const Table& t) {
         // Unlike 9999999999, this fits in an unsigned 32-bit number but not in a signed one; the
         // byte position it leads to needs 64 bits.
         d.replace(field_at(d, t, 1, "DSC"), 10, "4000000000");
     }, true, TableError::past_end},
    {"memo_pointer_into_the_header", "vfp", [](std::string& d, std::string&, const Table& t) {
         // Block 1 starts inside the 512 bytes of the memo header, so it is within the file but
         // can hold no memo: damaged, not past_end.
         put_le32(d, field_at(d, t, 1, "DSC"), 1);
     }, true, TableError::damaged},
    {"memo_pointer_not_a_number", "fp", [](std::string& d, std::string&, const Table& t) {
         // Blanks around the digits are ordinary padding, the letter between them is not. The
         // pointer must be refused, neither read as 12 nor taken for a missing memo.
         d.replace(field_at(d, t, 1, "DSC"), 10, "   12x4   ");
     }, true, TableError::damaged},
    {"memo_length_past_the_end", "vfp", [](std::string& d, std::string& m, const Table& t) {
         uint32_t block = static_cast<uint8_t>(d[field_at(d, t, 1, "DSC")]) | le16(d, field_at(d, t, 1, "DSC") + 1) << 8;
         // A memo block starts with a 4-byte type, then the 4-byte length changed here. Added to
         // the block's position in 32 bits, a length this near the maximum would wrap round to a
         // small number.
         put_be32(m, block * t.memo_block_size() + 4, 0xFFFFFFF0u);
     }, true, TableError::past_end},
    {"memo_file_cut_inside_a_memo", "fp", [](std::string&, std::string& m, const Table&) { m.resize(40000); }, true, TableError::past_end},
};

class Damaged : public Fixtures, public ::testing::WithParamInterface<Damage> {};

TEST_P(Damaged, GivesAClearErrorAndNeverReadsOutside) {
    const Damage& dmg = GetParam();
    Table good;
    ASSERT_TRUE(good.open(at(dmg.layout).string()));
    // The damage is done to copies in memory. `good` stays open, since the damaging functions ask
    // it for offsets and the last loop takes the expected codes from it.
    std::string dbf = read_file(good.path()), memo = read_file(good.memo_path());
    dmg.apply(dbf, memo, good);

    // Through real files, so the copies are checked as the reader opens them
    // (the sanitizer build catches any read outside the bytes).
    fs::path copy = dir_ / "damaged" / dmg.name / "list";
    write_file(copy.string() + ".dbf", dbf);
    // The last four characters of the good memo's path are its extension, so the copy is named as
    // its layout requires.
    write_file(fs::path(copy.string() + good.memo_path().substr(good.memo_path().size() - 4)), memo);

    Table t;
    Status st = t.open(copy.string());
    if (!dmg.opens) {
        EXPECT_EQ(st.error, TableError::damaged) << st.message;
        EXPECT_EQ(st.error_number, 1907);
        EXPECT_FALSE(st.message.empty());
        EXPECT_FALSE(t.is_open());
        EXPECT_EQ(t.record_count(), 0u);
        EXPECT_FALSE(t.record(1).valid());
        return;
    }
    ASSERT_TRUE(st) << st.message;
    Record r1 = t.record(1);
    auto text = r1.text(*t.content_fields().dsc);
    if (dmg.memo_failure != TableError::none) {
        EXPECT_EQ(text.status.error, dmg.memo_failure) << text.status.message;
        // The number must agree with the condition: 4 for past_end, 1907 for damaged.
        EXPECT_EQ(text.status.error_number, kcore::table_error_number(dmg.memo_failure));
        EXPECT_TRUE(text.bytes.empty());
        EXPECT_EQ(t.last_error().error, dmg.memo_failure);
        t.clear_error();
        EXPECT_TRUE(t.last_error());
    }
    // Every other record and field can still be read.
    for (uint32_t n = 2; n <= t.record_count(); ++n) {
        Record r = t.record(n);
        // Only the codes are compared. A changed block size can spoil the other memos as well, so
        // those are merely read, and any result is accepted.
        EXPECT_EQ(r.code(), good.record(n).code());
        (void)r.dsc();
        (void)r.subdsc();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Damaged, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fixtures, CutRecordAreaKeepsTheWholeRecords) {
    for (const char* layout : {"vfp", "fp", "db3"}) {
        Table good;
        ASSERT_TRUE(good.open(at(layout).string()));
        std::string dbf = read_file(good.path());
        std::string memo = read_file(good.memo_path());
        // Cut in the middle of record 3.
        dbf.resize(good.header_length() + 2 * good.record_length() + good.record_length() / 2);
        Table t;
        // The bytes are passed by value, so `dbf` is still there to be altered and opened again
        // below.
        Status st = t.open_bytes(dbf, &memo);
        EXPECT_EQ(st.error, TableError::damaged) << layout;
        EXPECT_EQ(st.error_number, 1907);
        // The one failure that leaves the table open: the status reports the damage while the two
        // whole records stay readable.
        ASSERT_TRUE(t.is_open()) << layout;
        EXPECT_EQ(t.record_count(), 2u);
        EXPECT_EQ(t.record(2).dsc(), cp("سطر اول\r\nسطر دوم"));
        EXPECT_FALSE(t.record(3).valid());

        // An absurd record count is cut to what the file holds.
        put_le32(dbf, 4, 0xFFFFFFFFu);
        st = t.open_bytes(dbf, &memo);
        EXPECT_EQ(st.error, TableError::damaged);
        EXPECT_EQ(t.record_count(), 2u);
    }
}

// --- Files cut short while the table is open -----------------------------

// Another program cuts the table or its memo file while the reader has it
// open (a copy over the installed files, a drive that goes away). What is
// still in the file reads as before; a record or memo past the cut is a
// damaged-data failure, and nothing ends the process with SIGBUS.
struct Cut {
    const char* name;
    bool memo;      // cut the memo file, else the table file
    long size;      // the file's size after the cut
};

// With 4096-byte pages, 8192 and 8192 * 3 fall on page edges, while 40000 lies inside the page
// from 36864 to 40960. Touching a mapped page wholly past the end raises SIGBUS; the lost rest of
// a partly kept page reads as zeros without a signal. Both need covering.
const Cut kCuts[] = {
    {"TableToNothing", false, 0},
    {"TableInsideAPage", false, 2000},  // lost bytes inside the last page read as zeros: no fault at all
    {"TableAtAPageBoundary", false, 8192},
    {"MemoToItsHeader", true, 512},
    {"MemoAtAPageBoundary", true, 8192 * 3},
    {"MemoInsideAPage", true, 40000},
};

class CutWhileOpen : public Fixtures, public ::testing::WithParamInterface<Cut> {
protected:
    // The cut is made in the file itself, so each case works on its own copy and the fixture stays
    // whole for the next one.
    void SetUp() override {
        work_ = dir_ / (std::string("cut-") + GetParam().name);
        fs::remove_all(work_);
        fs::create_directories(work_);
        fs::copy(at("many").parent_path(), work_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path work_;
};

TEST_P(CutWhileOpen, RecordsAndMemosPastTheCutFailAndTheRestReads) {
    const Cut& c = GetParam();
    Table t;
    ASSERT_TRUE(t.open((work_ / "list").string()));
    ASSERT_EQ(t.record_count(), 400u);
    const kcore::Field& dsc = *t.field("DSC");
    // Where each record and its memo end in their files, and every page
    // touched once, as the tree build and a first search leave them.
    std::vector<uint64_t> record_end(401), memo_end(401);
    uint64_t touched = 0;
    for (uint32_t n = 1; n <= 400; ++n) {
        const Record r = t.record(n);
        // One past the record's last byte. If record 3 ends at 800, a file of 800 bytes keeps it
        // and one of 799 loses it, which is why the test below uses > and not >=.
        record_end[n] = t.header_length() + uint64_t{n} * t.record_length();
        // The binary pointer, lowest byte first: 0A 01 00 00 is block 266.
        const uint32_t block = static_cast<uint8_t>(r.raw(dsc)[0]) | static_cast<uint8_t>(r.raw(dsc)[1]) << 8 |
                               static_cast<uint8_t>(r.raw(dsc)[2]) << 16 | static_cast<uint32_t>(r.raw(dsc)[3]) << 24;
        // The 8 bytes are the type and length before the text. Block 266 of 64 bytes with a text
        // of 300 ends at 17024 + 8 + 300 = 17332.
        memo_end[n] = uint64_t{block} * t.memo_block_size() + 8 + r.dsc().size();
        for (char ch : r.dsc()) touched += static_cast<unsigned char>(ch);
    }
    ASSERT_GT(touched, 0u);
    // Shortens the same file the reader has open, so the mapping is affected. Putting a new file
    // under the name would leave the old bytes reachable.
    ASSERT_EQ(::truncate((work_ / (c.memo ? "list.fpt" : "list.dbf")).c_str(), c.size), 0);

    uint32_t whole = 0, lost = 0;
    for (uint32_t n = 1; n <= 400; ++n) {
        const bool gone = c.memo ? memo_end[n] > static_cast<uint64_t>(c.size)
                                 : record_end[n] > static_cast<uint64_t>(c.size);
        Status st;
        const Record r = t.record(n, &st);
        // A lost record is invalid and has no text to ask for, so the lookup's own status takes
        // its place. Cuts of either file are then judged by the same checks.
        Record::Text text = r.valid() ? r.text(dsc) : Record::Text{{}, st};
        if (gone) {
            ++lost;
            EXPECT_EQ(text.status.error, TableError::damaged) << n;
            EXPECT_EQ(text.status.error_number, 1907) << n;
            EXPECT_TRUE(text.bytes.empty()) << n;
        } else {
            ++whole;
            EXPECT_TRUE(text.status) << n << ": " << text.status.message;
            std::string page;
            for (int i = 0; i < 12; ++i) page += cp("متن صفحه " + std::to_string(n) + ". ");
            EXPECT_EQ(text.bytes, page) << n;
            EXPECT_EQ(rtrim(r.name()), cp("صفحه " + std::to_string(n))) << n;
        }
        t.clear_error();
    }
    // The cut must really have cost something. No such check is made for `whole`, which is 0 when
    // the table is cut to nothing.
    EXPECT_GT(lost, 0u);

    // The full-text search goes through every record: the lost ones are its
    // unreadable pages, the others are searched.
    kcore::TableFullTextSource source(t);
    // The word stands on every page, twelve times over, and a page counts as one hit. So the hits
    // must equal the records still whole.
    const kcore::FullTextMatcher m(kcore::make_fulltext_query(cp("متن"), 0));
    uint32_t unreadable = 0;
    kcore::FullTextScanHooks hooks;
    hooks.unreadable = [&](uint32_t, const kcore::PageFailure& why) {
        ++unreadable;
        EXPECT_EQ(why.error_number, 1907);
    };
    const auto result = kcore::fulltext_scan(source, m, hooks);
    EXPECT_EQ(unreadable, lost);
    EXPECT_EQ(result.hits, whole);
}

INSTANTIATE_TEST_SUITE_P(Table, CutWhileOpen, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes handed out before the cut and read after it read as zeros, and the
// table tells it as its next failure.
TEST_F(Fixtures, BytesReadAfterACutAreZerosAndTheTableSaysSo) {
    const fs::path work = dir_ / "cut-views";
    fs::remove_all(work);
    fs::copy(at("many").parent_path(), work, fs::copy_options::recursive);
    Table t;
    ASSERT_TRUE(t.open((work / "list").string()));
    std::vector<std::string_view> pages, names;
    for (uint32_t n = 1; n <= 400; ++n) {
        // Only views are kept, no copies. They point into the mapped files and stay valid after
        // the cut because the table remains open.
        pages.push_back(t.record(n).dsc());
        names.push_back(t.record(n).name());
    }
    ASSERT_EQ(::truncate((work / "list.fpt").c_str(), 0), 0);
    ASSERT_EQ(::truncate((work / "list.dbf").c_str(), 0), 0);
    uint64_t sum = 0;
    for (auto v : pages)
        for (char ch : v) sum += static_cast<unsigned char>(ch);
    for (auto v : names)
        for (char ch : v) sum += static_cast<unsigned char>(ch);
    // The bytes are added as unsigned, so nothing cancels out: the sum is 0 only if every one of
    // them is 0.
    EXPECT_EQ(sum, 0u);
    // No table function was called between the cut and this check; plain reads through the views
    // were enough to make the table record the failure.
    EXPECT_EQ(t.last_error().error_number, 1907);
    EXPECT_NE(t.last_error().message.find("cut short"), std::string::npos) << t.last_error().message;
    // Reopened, the table is what the file now holds.
    t.close();
    // The file is still there but empty, hence damaged and not missing. The stored views ended
    // with the close and are not touched again.
    EXPECT_EQ(t.open((work / "list").string()).error, TableError::damaged);
    fs::remove_all(work);
}

// Inputs that once broke the parsers, kept as they were found.
TEST(TableRegression, FuzzFindingsReplay) {
    fs::path dir = fs::path(KESTORIN_SOURCE_DIR) / "tests" / "fixtures" / "table" / "fuzz";
    if (!fs::exists(dir)) GTEST_SKIP() << "no findings kept";
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        // The probe returns nothing, so reaching the next file is the whole test. The temporary
        // string lives until the call ends, which is as long as the view passed in is used.
        kcore::probe_table_bytes(read_file(e.path()));
        ++n;
    }
    SUCCEED() << n << " inputs replayed";
}

}  // namespace
