/*
 * Runs replace_file and replace_file_or_fail on real files in a temporary folder that the fixture
 * makes for each test and removes afterwards. A case puts a file, link or FIFO in place and
 * attempts the replacement, where permissions matter under an OrdinaryUser guard, because root
 * passes write checks that an ordinary user fails. The checks then look at the content, the mode,
 * the links and the names left in the folders, so a forgotten temporary file shows up as well.
 */
#include "core/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>

#include "core/errors.h"
#include "core/test_support.h"

using namespace kcore;
namespace fs = std::filesystem;
using kcore::test::OrdinaryUser;
using kcore::test::read;

namespace {

// Binary mode keeps the bytes as given. The file belongs to the user the tests run as, with the
// mode the umask leaves; make_own sets both on purpose.
void write(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// A file of the ordinary user's (nobody's, when the tests run as root).
void make_own(const fs::path& p, const std::string& bytes, fs::perms mode) {
    // The content goes in before the mode is set: an ordinary user could not open a file that is
    // already 0444 for writing.
    write(p, bytes);
    // Under root the new file would be root's, and the ordinary user would be refused for its
    // owner rather than for the mode under test. A failed chown aborts, since the cases would then
    // prove nothing.
    if (geteuid() == 0 && chown(p.c_str(), OrdinaryUser::kNobody, OrdinaryUser::kNobody) != 0) std::abort();
    fs::permissions(p, mode);
}

// The permission bits without the file type. stat follows links, so a link gives the mode of the
// file it names; 0 also stands for a file that cannot be examined.
unsigned mode_of(const fs::path& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Holds a fresh folder with a subfolder "real". Targets live in "real" and the links to them
// mostly one level up, so a temporary file written beside the wrong one of the two is found too.
class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "kestorin-replace-XXXXXX").string();
        // mkdtemp writes the final name over the six X in place, so the string must be writable
        // and is stored in dir_ only afterwards.
        ASSERT_TRUE(mkdtemp(t.data()));
        dir_ = t;
        fs::create_directory(dir_ / "real");
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed cleanup cannot end the test
        // run.
        fs::remove_all(dir_, ec);
    }
    // Names in the two folders other than those given.
    std::vector<std::string> others(std::vector<std::string> known) const {
        // Looks at both folders without descending further. replace_file names its temporary file
        // after the target, as in "file.1234-0.new", so a leftover is never among the known names
        // and comes back here.
        std::vector<std::string> out;
        for (const fs::path& folder : {dir_, dir_ / "real"})
            for (const auto& e : fs::directory_iterator(folder)) {
                const std::string n = e.path().filename().string();
                if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
            }
        return out;
    }
    fs::path dir_;
};

}  // namespace

// Each case puts `target` (and whatever it names) in place, then replaces it
// with "new" as an ordinary user.
TEST_F(ReplaceFileTest, ReplacesWhatTheUserMayWriteAndKeepsItsModeAndLinks) {
    using P = fs::perms;
    const P rw_r_r = P::owner_read | P::owner_write | P::group_read | P::others_read;
    const P rw_rw_r = rw_r_r | P::group_write;
    const P r_r_r = P::owner_read | P::group_read | P::others_read;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool ok;
        const char* content;  // what real/file holds afterwards (null: nothing there)
        unsigned mode;        // its mode afterwards (0: not checked)
    } cases[] = {
        {"no file before", [](const fs::path&) {}, true, "new", 0},
        {"the user's own, 0664", [&](const fs::path& d) { make_own(d / "real/file", "old", rw_rw_r); }, true, "new",
         0664},
        {"the user's own, 0600",
         [&](const fs::path& d) { make_own(d / "real/file", "old", P::owner_read | P::owner_write); }, true, "new",
         0600},
        {"the user's own, read-only 0444", [&](const fs::path& d) { make_own(d / "real/file", "old", r_r_r); },
         false, "old", 0444},
        {"another user's, 0644",
         [&](const fs::path& d) {
             // Written without make_own, so under root the file stays root's, and 0644 gives the
             // ordinary user no right to write it.
             write(d / "real/file", "old");
             fs::permissions(d / "real/file", rw_r_r);
         },
         false, "old", 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so no file or mode of the case before can decide
        // the result.
        fs::remove_all(dir_ / "real");
        fs::create_directory(dir_ / "real");
        c.make(dir_);
        const fs::path file = dir_ / "real/file";
        bool ok;
        // Starts at a value replace_file does not report here, so the check for 0 proves that
        // success sets it too.
        int why = -1;
        {
            // The guard lives only in this block, around the call; the checks and the setup of the
            // next case come after it has ended.
            OrdinaryUser user({dir_, dir_ / "real"});
            if (!user.ok()) GTEST_SKIP() << "cannot run as an ordinary user (seteuid to nobody failed)";
            ok = replace_file(file.string(), "new", &why);
        }
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(why, c.ok ? 0 : EACCES);
        EXPECT_EQ(read(file), c.content);
        // A file made where none was has the mode the umask leaves, which differs between
        // machines, so that case gives 0.
        if (c.mode) {
            EXPECT_EQ(mode_of(file), c.mode);
        }
        EXPECT_EQ(others({"real", "file"}), std::vector<std::string>{});  // no new file left behind
    }
}

TEST_F(ReplaceFileTest, ALinkIsFollowedAndKept) {
    using P = fs::perms;
    const P rw_rw_r = P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read;
    const P r_r_r = P::owner_read | P::group_read | P::others_read;
    struct Case {
        const char* what;
        const char* link_to;  // the link "link" in the test folder names this
        std::function<void(const fs::path&)> make;
        bool ok;
        const char* content;  // what real/file holds afterwards
        unsigned mode;
    } cases[] = {
        {"to a file, relative", "real/file", [&](const fs::path& d) { make_own(d / "real/file", "old", rw_rw_r); },
         true, "new", 0664},
        {"to a link to a file", "real/second",
         [&](const fs::path& d) {
             make_own(d / "real/file", "old", rw_rw_r);
             // A relative link is resolved from the folder it stands in, so "file" means
             // real/file. The chain link, real/second, real/file thus takes two steps.
             fs::create_symlink("file", d / "real/second");
         },
         true, "new", 0664},
        {"to nothing yet", "real/file", [](const fs::path&) {}, true, "new", 0},
        {"to a read-only file", "real/file", [&](const fs::path& d) { make_own(d / "real/file", "old", r_r_r); },
         false, "old", 0444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "real");
        // Removes the link itself, not the file it names; create_symlink below would throw if the
        // name were still taken.
        fs::remove(dir_ / "link");
        fs::create_directory(dir_ / "real");
        c.make(dir_);
        fs::create_symlink(c.link_to, dir_ / "link");
        bool ok;
        {
            OrdinaryUser user({dir_, dir_ / "real"});
            if (!user.ok()) GTEST_SKIP() << "cannot run as an ordinary user (seteuid to nobody failed)";
            // Called without `why`, which also covers the default null pointer.
            ok = replace_file((dir_ / "link").string(), "new");
        }
        EXPECT_EQ(ok, c.ok);
        // A rename onto the link's own path would have left a plain file here. The test stops at
        // this point then, as read_symlink throws for anything but a link.
        ASSERT_TRUE(fs::is_symlink(dir_ / "link"));
        EXPECT_EQ(fs::read_symlink(dir_ / "link"), c.link_to);
        EXPECT_EQ(read(dir_ / "real/file"), c.content);
        if (c.mode) {
            EXPECT_EQ(mode_of(dir_ / "real/file"), c.mode);
        }
        EXPECT_EQ(others({"real", "link", "file", "second"}), std::vector<std::string>{});
    }
}

// No ordinary user is needed: the kind of file is checked before the right to write, so root gets
// the same answers.
TEST_F(ReplaceFileTest, OnlyAPlainFileIsReplaced) {
    // A FIFO stands for every file that is no plain one (a device reached
    // through a link above all): it stays what it is, directly or linked.
    struct Case { const char* what; const char* path; int why; } cases[] = {
        {"a FIFO", "real/fifo", EPERM},
        {"a link to a FIFO", "link", EPERM},
        {"a folder", "real", EISDIR},
    };
    ASSERT_EQ(::mkfifo((dir_ / "real/fifo").c_str(), 0644), 0);
    fs::create_symlink("real/fifo", dir_ / "link");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int why = 0;
        // The refusal rests on stat alone. Opening a FIFO for writing would wait for a reader, and
        // the test would hang.
        EXPECT_FALSE(replace_file((dir_ / c.path).string(), "new", &why));
        EXPECT_EQ(why, c.why);
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "real/fifo")));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir_ / "real")));
        EXPECT_EQ(others({"real", "link", "fifo"}), std::vector<std::string>{});
    }
}

TEST_F(ReplaceFileTest, ALinkThatLoopsIsAFailure) {
    // The links name each other, so following them never reaches a file; replace_file gives up
    // after 40 steps and reports ELOOP itself.
    fs::create_symlink("b", dir_ / "a");
    fs::create_symlink("a", dir_ / "b");
    int why = 0;
    EXPECT_FALSE(replace_file((dir_ / "a").string(), "new", &why));
    EXPECT_EQ(why, ELOOP);
    EXPECT_TRUE(fs::is_symlink(dir_ / "a"));
    EXPECT_EQ(others({"real", "a", "b"}), std::vector<std::string>{});
}

TEST_F(ReplaceFileTest, OrFailThrowsTheSystemsReason) {
    struct Case { const char* what; fs::path path; int number; } cases[] = {
        {"into a missing folder", dir_ / "missing/file", err::file_not_found},
        {"over a read-only file", dir_ / "real/file", err::access_denied},
    };
    // Made once before the loop, as neither case may change it; the check after the loop relies on
    // that.
    make_own(dir_ / "real/file", "old", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OrdinaryUser user({dir_, dir_ / "real"});
        if (!user.ok()) GTEST_SKIP() << "cannot run as an ordinary user (seteuid to nobody failed)";
        try {
            replace_file_or_fail(c.path.string(), "new");
            // Reached only when nothing was thrown; the catch below takes a Failure alone, so
            // another exception fails the test.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.number);
        }
    }
    EXPECT_EQ(read(dir_ / "real/file"), "old");
    // The good case: a new file in an existing folder, made after the guards have ended, must not
    // throw.
    replace_file_or_fail((dir_ / "real/new").string(), "made");
    EXPECT_EQ(read(dir_ / "real/new"), "made");
}
