// The search and the result heading over a real table (written by python3-dbf).
#include "core/fulltext_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/cp1256.h"
#include "core/test_support.h"

namespace kcore {
namespace {

namespace fs = std::filesystem;

class FullTextTable : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        dir_ = fs::path(KESTORIN_BINARY_DIR) / "test-tmp" / ("fulltext-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string cmd = "/usr/bin/python3 '" + std::string(KESTORIN_SOURCE_DIR) +
                                "/tests/fixtures/table/make_tables.py' '" + dir_.string() + "' >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

protected:
    static inline fs::path dir_;
};

TEST_F(FullTextTable, FindsHitsInEveryLayout) {
    for (const char* layout : {"vfp", "fp", "db3"}) {
        Table t;
        ASSERT_TRUE(t.open((dir_ / layout / "list").string())) << layout;
        TableFullTextSource src(t);
        std::vector<std::uint32_t> hits;
        FullTextScanHooks h;
        h.hit = [&](std::uint32_t r) { hits.push_back(r); };
        // The second line of record 2 (a deleted record, searched like all others).
        const FullTextScanResult r =
            fulltext_scan(src, FullTextMatcher(make_fulltext_query(utf8_to_cp1256("سطر دوم"), 2)), h);
        EXPECT_EQ(hits, (std::vector<std::uint32_t>{2})) << layout;
        EXPECT_EQ(r.stop_record, 6u);
        // The long page of record 1 (over 64 KiB) is searched to its end.
        hits.clear();
        fulltext_scan(src, FullTextMatcher(make_fulltext_query(utf8_to_cp1256("است."), 1)), h);
        EXPECT_EQ(hits, (std::vector<std::uint32_t>{1})) << layout;
    }
}

// The vfp table with record 2's memo pointer past the end of the memo file.
struct Record2Unreadable {
    std::string dbf, memo;
    explicit Record2Unreadable(const fs::path& dir) {
        Table good;
        EXPECT_TRUE(good.open((dir / "vfp" / "list").string()));
        dbf = test::read(good.path());
        memo = test::read(good.memo_path());
        const std::size_t at = good.header_length() + good.record_length() + good.field("DSC")->offset;
        for (int i = 0; i < 4; ++i) dbf[at + static_cast<std::size_t>(i)] = i == 3 ? '\x7f' : '\xff';
    }
};

TEST_F(FullTextTable, UnreadablePageIsToldForItsOwnRecordOnce) {
    Record2Unreadable damaged(dir_);
    Table t;
    ASSERT_TRUE(t.open_bytes(damaged.dbf, &damaged.memo));
    TableFullTextSource src(t);
    std::vector<std::uint32_t> hits, unreadable;
    std::vector<int> numbers;
    FullTextScanHooks h;
    h.hit = [&](std::uint32_t r) { hits.push_back(r); };
    h.unreadable = [&](std::uint32_t r, const PageFailure& why) {
        unreadable.push_back(r);
        numbers.push_back(why.error_number);
        EXPECT_NE(why.message.find("record 2"), std::string::npos) << why.message;
    };
    const FullTextScanResult r = fulltext_scan(src, FullTextMatcher(make_fulltext_query("x", 1)), h);
    EXPECT_EQ(unreadable, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(numbers, (std::vector<int>{4}));  // end of file: the scan goes on
    EXPECT_EQ(hits, (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(r.stop_record, 6u);
    // Nothing is left behind for the next reader of the table to report.
    EXPECT_TRUE(t.last_error().ok());

    // A flag raised by the error handler stops the scan at that record.
    bool flag = false;
    h.unreadable = [&](std::uint32_t, const PageFailure&) { flag = true; };
    h.cancelled = [&] { return flag; };
    const FullTextScanResult stopped = fulltext_scan(src, FullTextMatcher(make_fulltext_query("x", 1)), h);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.stop_record, 2u);
}

TEST_F(FullTextTable, AFailurePendingBeforeTheScanStaysForItsReader) {
    Record2Unreadable damaged(dir_);
    Table t;
    ASSERT_TRUE(t.open_bytes(damaged.dbf, &damaged.memo));
    // Another reader's failure on the same page, not yet reported.
    ASSERT_FALSE(t.record(2).text(*t.content_fields().dsc).status);
    const Status pending = t.last_error();
    ASSERT_FALSE(pending.ok());
    TableFullTextSource src(t);
    std::vector<std::uint32_t> unreadable;
    FullTextScanHooks h;
    h.unreadable = [&](std::uint32_t r, const PageFailure&) { unreadable.push_back(r); };
    fulltext_scan(src, FullTextMatcher(make_fulltext_query("x", 1)), h);
    EXPECT_EQ(unreadable, (std::vector<std::uint32_t>{2}));
    EXPECT_FALSE(t.last_error().ok());
    EXPECT_EQ(t.last_error().message, pending.message);
}

TEST_F(FullTextTable, HeadingFollowsParentCodes) {
    Table t;
    ASSERT_TRUE(t.open((dir_ / "vfp" / "list").string()));
    const ResultEntry page = result_entry(t.record(3));
    EXPECT_EQ(cp1256_to_utf8(result_heading(page, table_find_by_code(t), t.record_count())),
              "<center><b><font color=red>فصل يکم</font></b>"
              "<center><b><font color=red>کتاب نمونه</font></b>"
              "<BR> <font color=Green>صفحه</font></center>");
}

}  // namespace
}  // namespace kcore
