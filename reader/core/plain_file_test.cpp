#include "core/plain_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/test_support.h"

namespace fs = std::filesystem;
using kcore::PlainFileStatus;

namespace {

class PlainFile : public ::testing::Test {
public:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("plain-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "lastbook.rec").string();
    }
    void TearDown() override {
        if (reader_ >= 0) ::close(reader_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string path_;
    int reader_ = -1;  // the far end of a FIFO, when a case opens one
};

}  // namespace

// Whatever is in the file's place other than a plain file: every operation
// refuses it at once (no wait on a FIFO, with or without someone at its
// other end; no bytes into or out of a device) and leaves it as it was.
TEST_F(PlainFile, EveryOperationRefusesWhatIsNoPlainFile) {
    struct Kind { const char* what; std::function<void(PlainFile&)> make; bool folder; } kinds[] = {
        {"a FIFO", [](PlainFile& t) { ASSERT_EQ(::mkfifo(t.path_.c_str(), 0644), 0); }, false},
        {"a FIFO someone reads", [](PlainFile& t) {
             ASSERT_EQ(::mkfifo(t.path_.c_str(), 0644), 0);
             t.reader_ = ::open(t.path_.c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(t.reader_, 0);
         }, false},
        {"a link to /dev/null", [](PlainFile& t) { fs::create_symlink("/dev/null", t.path_); }, false},
        {"a link to /dev/zero", [](PlainFile& t) { fs::create_symlink("/dev/zero", t.path_); }, false},
        {"a folder", [](PlainFile& t) { fs::create_directory(t.path_); }, true},
    };
    struct Op { const char* what; std::function<PlainFileStatus(const std::string&)> run; } ops[] = {
        {"read", [](const std::string& p) {
             std::string out = "stale";
             PlainFileStatus st = kcore::read_plain_file(p, 4096, out, " ");
             EXPECT_TRUE(out.empty());
             return st;
         }},
        {"write", [](const std::string& p) { return kcore::write_plain_file(p, "17"); }},
        {"append", [](const std::string& p) { return kcore::append_plain_file(p, "line\r\n"); }},
        {"probe", [](const std::string& p) { return kcore::probe_plain_file(p); }},
    };
    for (const auto& k : kinds) {
        for (const auto& op : ops) {
            SCOPED_TRACE(std::string(k.what) + ", " + op.what);
            fs::remove_all(path_);
            if (reader_ >= 0) ::close(reader_);
            reader_ = -1;
            k.make(*this);
            const PlainFileStatus st = op.run(path_);
            EXPECT_FALSE(st);
            EXPECT_TRUE(st.not_plain);
            EXPECT_EQ(st.error, k.folder ? EISDIR : 0);
            if (reader_ >= 0) {
                char b;
                EXPECT_LE(::read(reader_, &b, 1), 0);  // nothing went through
            }
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path_)));
        }
    }
}

TEST_F(PlainFile, PlainFilesAreReadToTheBoundAndWrittenWhole) {
    // Missing: read fails with the system's reason; write, append and probe create.
    std::string out;
    EXPECT_EQ(kcore::read_plain_file(path_, 10, out).error, ENOENT);
    EXPECT_TRUE(kcore::probe_plain_file(path_));
    EXPECT_EQ(kcore::test::read(path_), "");
    EXPECT_TRUE(kcore::write_plain_file(path_, "12345"));
    EXPECT_TRUE(kcore::probe_plain_file(path_));  // opened and closed, unchanged
    EXPECT_EQ(kcore::test::read(path_), "12345");
    EXPECT_TRUE(kcore::write_plain_file(path_, "9"));  // replaces the content
    EXPECT_EQ(kcore::test::read(path_), "9");
    EXPECT_TRUE(kcore::append_plain_file(path_, "87"));
    EXPECT_EQ(kcore::test::read(path_), "987");

    // Reads: the bound, and the leading bytes passed over before it.
    kcore::write_plain_file(path_, "  \r\n  abcdef");
    EXPECT_TRUE(kcore::read_plain_file(path_, 3, out));
    EXPECT_EQ(out, "  \r");
    EXPECT_TRUE(kcore::read_plain_file(path_, 3, out, " \r\n"));
    EXPECT_EQ(out, "abc");
    EXPECT_TRUE(kcore::read_plain_file(path_, 100, out, " "));
    EXPECT_EQ(out, "\r\n  abcdef");

    // A link to a plain file is followed.
    const std::string link = (dir_ / "link.rec").string();
    fs::create_symlink(path_, link);
    EXPECT_TRUE(kcore::write_plain_file(link, "42"));
    EXPECT_EQ(kcore::test::read(path_), "42");
}
