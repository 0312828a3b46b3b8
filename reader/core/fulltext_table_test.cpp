// The search and the result heading over a real table (written by python3-dbf).
#include "core/fulltext_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/cp1256.h"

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
