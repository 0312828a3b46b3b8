/*
 * Checks the error hook from the formatting of a log line up to a guarded statement that is
 * retried, given up or ends the program. The TrapTest fixture moves into a fresh temporary
 * directory, so the relative path FONT/ERROR.MSG lands there, and installs a recording platform
 * and an end handler that throws. Tests of single error numbers call trap directly with a platform
 * of their own, while tests of guard and report_failure go through the installed one. The current
 * directory, globals() and the installed hooks are shared by the whole process, so fixture tests
 * must not run side by side in it.
 */
#include "core/errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "core/cancel.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "core/table/table.h"
#include "core/test_support.h"

using namespace kcore;
namespace fs = std::filesystem;

namespace {

using kcore::test::read;

// Records what trap shows and answers its questions.
class FakePlatform : public TrapPlatform {
public:
    // Records the box, then answers it: a type other than 308 gets 1 (OK) and uses up no scripted
    // answer.
    int system_msgbox(std::string_view text, int type, std::string_view caption) override {
        boxes.push_back({std::string(text), type, std::string(caption)});
        if (type != kYesNoExclamationNoDefault) return 1;
        // With the script used up the answer is No, which for the memory, disk and read/write
        // questions means the outcome end.
        if (answers.empty()) return kAnswerNo;
        int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void notice(std::string_view text, bool wait) override { notices.push_back({std::string(text), wait}); }
    bool printer_ready() override {
        // Samples the flag at the moment readiness is asked, because its value may differ once
        // trap has returned.
        printer_output_seen.push_back(globals().printer_output);
        return ready;
    }
    struct Box { std::string text; int type; std::string caption; };
    std::vector<Box> boxes;
    std::vector<std::pair<std::string, bool>> notices;
    // Scripted replies, taken from the front, one for each type 308 box.
    std::vector<int> answers;
    std::vector<bool> printer_output_seen;
    // Not ready by default, so error 125 leads to its question unless a test says otherwise.
    bool ready = false;
};

// Gives each test an empty directory, a known date and its own hooks, and puts the process back
// afterwards.
class TrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the move below, since TearDown has to return there.
        old_ = fs::current_path();
        std::string t = (fs::temp_directory_path() / "kestorin-trap-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so `t` must be writable and holds the real name
        // only after this call.
        ASSERT_TRUE(mkdtemp(t.data()));
        dir_ = t;
        fs::current_path(dir_);
        // A fixed date makes log lines predictable: the last five characters of "1387/ 1/ 1" give
        // the piece "D: 1/ 1".
        globals().tar = "1387/ 1/ 1";
        old_platform_ = install_trap_platform(&ui_);
        // The default handler would end the test process with code 0. Throwing instead carries
        // control out of guard or report_failure to the test's EXPECT_THROW.
        old_end_ = install_end_handler([this] {
            ++ends_;
            throw Ended{};
        });
    }
    // Takes the hooks out first, because ui_ and the lambda's `this` belong to this fixture, and
    // leaves the directory before deleting it. The error_code overloads keep a failed clean-up
    // from throwing.
    void TearDown() override {
        install_trap_platform(old_platform_);
        install_end_handler(old_end_);
        fs::current_path(old_);
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    std::string log() { return read(dir_ / "FONT" / "ERROR.MSG"); }
    // Counts CR LF pairs, stepping two bytes past each find. A bare LF inside a message does not
    // count as a line end.
    int log_lines() {
        std::string l = log();
        int n = 0;
        for (size_t i = 0; (i = l.find("\r\n", i)) != std::string::npos; i += 2) ++n;
        return n;
    }
    // A type of its own, so EXPECT_THROW cannot mistake another exception for the end of the
    // program.
    struct Ended {};
    FakePlatform ui_;
    fs::path dir_, old_;
    TrapPlatform* old_platform_ = nullptr;
    std::function<void()> old_end_;
    int ends_ = 0;
};

RunError error(int number, const char* routine = "MAIN_LIB", int line = 7) {
    return RunError{number, runtime_message(number), routine, line};
}

}  // namespace

// Needs no fixture, since date and time are passed in. The routine is padded on the left to 8
// characters ("abc" gets five blanks) but not cut when longer, as the 12 characters of
// NODECLICK123 show. The number is padded to 6.
TEST(LogLine, PiecesAndWidths) {
    struct Case { RunError e; const char* tar; int h, m; const char* want; } cases[] = {
        {{11, "Function argument value, type, or count is invalid.", "KEYMODE", 9}, "1387/ 1/ 1", 9, 5,
         "D: 1/ 1 T:09:05 P:  KEYMODE E:    11 M: Function argument value, type, or count is invalid. line: 9"},
        {{5, "Record is out of range.", "abc", 120}, "1386/12/29", 23, 59,
         "D:12/29 T:23:59 P:      abc E:     5 M: Record is out of range. line: 120"},
        {{1707, "x", "NODECLICK123", 1}, "1386/12/29", 0, 0,
         "D:12/29 T:00:00 P: NODECLICK123 E:  1707 M: x line: 1"},
        {{123456, "a\r\nb\rc\n", "EIGHTCHR", 3}, "1386/ 7/30", 1, 2,
         "D: 7/30 T:01:02 P: EIGHTCHR E:123456 M: a\nbc\n line: 3"},
        {{3, "m", "r", 4}, "", 12, 0, "D:      T:12:00 P:        r E:     3 M: m line: 4"},
    };
    // The fourth case shows that CRs leave the message while LFs stay: "a\r\nb\rc\n" is logged as
    // "a\nbc\n". The last one has an empty date and gets five blanks.
    for (const auto& c : cases) EXPECT_EQ(log_line(c.e, c.tar, c.h, c.m), c.want);
}

TEST_F(TrapTest, LogIsAppendedWithCrLf) {
    fs::create_directory("FONT");
    { std::ofstream("FONT/ERROR.MSG", std::ios::binary) << "old line\r\n"; }
    EXPECT_EQ(trap(error(3), ui_), Outcome::resume);
    EXPECT_EQ(trap(error(4, "X", 2), ui_), Outcome::resume);
    const std::string l = log();
    // Position 0 proves that the old content is still in front and that the new line starts right
    // after its CR LF.
    EXPECT_EQ(l.rfind("old line\r\nD: 1/ 1 T:", 0), 0u) << l;
    EXPECT_NE(l.find(" P: MAIN_LIB E:     3 M: File is in use. line: 7\r\nD: 1/ 1 T:"), std::string::npos) << l;
    EXPECT_NE(l.find(" P:        X E:     4 M: End of file encountered. line: 2\r\n"), std::string::npos) << l;
    // One line from before plus one for each of the two trap calls.
    EXPECT_EQ(log_lines(), 3);
}

TEST_F(TrapTest, CreatesTheFontFolder) {
    trap(error(26), ui_);
    EXPECT_EQ(log_lines(), 1);
}

TEST_F(TrapTest, UnwritableLogStillGivesTheOutcome) {
    // A file named FONT: neither the folder nor the log can be made.
    { std::ofstream("FONT") << "x"; }
    ui_.answers = {kAnswerYes};
    // The question is still asked and its Yes still counts, so a failed log write must neither
    // throw nor cut trap short.
    EXPECT_EQ(trap(error(29), ui_), Outcome::resume);
    EXPECT_EQ(ui_.boxes.size(), 1u);
    // trap itself answers retry for 1707 each time; the limit on retries is kept by guard.
    EXPECT_EQ(trap(error(1707), ui_), Outcome::retry);
}

// Runs each table row through trap with scripted answers. Numbers with a question appear once per
// answer where the outcome differs: 43 resumes on Yes and ends on No, while 125 retries on Yes and
// on No resumes with the flag raised.
TEST_F(TrapTest, EachRowsOutcome) {
    using trap_text::kErrorCaption;
    struct Case {
        int number;
        std::vector<int> answers;
        Outcome want;
        bool addam;
        int boxes, notices;
        bool notice_waits;
    } cases[] = {
        {67, {}, Outcome::resume, false, 1, 0, false},
        {1707, {}, Outcome::retry, false, 0, 0, false},
        {1907, {}, Outcome::resume, true, 0, 0, false},
        {3, {}, Outcome::resume, false, 0, 0, false},
        {4, {}, Outcome::resume, false, 0, 0, false},
        {5, {}, Outcome::resume, true, 0, 0, false},
        {114, {}, Outcome::resume, false, 0, 1, true},
        {8, {kAnswerYes}, Outcome::resume, false, 1, 0, false},
        {43, {kAnswerYes}, Outcome::resume, false, 1, 0, false},
        {43, {kAnswerNo}, Outcome::end, false, 1, 0, false},
        {26, {}, Outcome::resume, false, 0, 0, false},
        {29, {kAnswerYes}, Outcome::resume, false, 1, 0, false},
        {29, {kAnswerNo}, Outcome::end, false, 1, 0, false},
        {1002, {kAnswerYes}, Outcome::resume, false, 1, 0, false},
        {1002, {kAnswerNo}, Outcome::end, false, 1, 0, false},
        {108, {}, Outcome::resume, false, 0, 1, false},
        {109, {}, Outcome::resume, false, 0, 1, false},
        {110, {}, Outcome::resume, false, 0, 1, false},
        {125, {kAnswerYes}, Outcome::retry, false, 1, 0, false},
        {125, {kAnswerNo}, Outcome::resume, true, 1, 0, false},
        {12, {}, Outcome::resume, false, 0, 0, false},
        {1098, {}, Outcome::resume, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        FakePlatform ui;
        ui.answers = c.answers;
        // Not passed to trap, yet trap can raise it: a living Cancel serves as the running loop's
        // flag. A new one per row keeps an earlier raise from showing up in a later row.
        Cancel addam;
        EXPECT_EQ(trap(error(c.number), ui), c.want) << c.number;
        EXPECT_EQ(addam.raised(), c.addam) << c.number;
        EXPECT_EQ(static_cast<int>(ui.boxes.size()), c.boxes) << c.number;
        // ASSERT rather than EXPECT, because the check below indexes notices[0].
        ASSERT_EQ(static_cast<int>(ui.notices.size()), c.notices) << c.number;
        if (c.notices) {
            EXPECT_EQ(ui.notices[0].second, c.notice_waits) << c.number;
        }
        // 67 also shows a box, but a type 16 one with a different caption, which the next test
        // checks.
        if (c.boxes && c.number != 67) {
            EXPECT_EQ(ui.boxes[0].type, 308) << c.number;
            EXPECT_EQ(ui.boxes[0].caption, kErrorCaption) << c.number;
        }
    }
}

TEST_F(TrapTest, MessagesByteForByte) {
    FakePlatform ui;
    trap(error(67), ui);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].type, 16);
    EXPECT_EQ(ui.boxes[0].caption, "\xc7\xce\xd8\xc7\xd1");
    const std::string& a = ui.boxes[0].text;
    int crs = 0;
    // The lines are separated by a lone CR, so eleven of them make twelve lines.
    for (char c : a) crs += c == '\r';
    EXPECT_EQ(crs, 11);  // twelve lines
    EXPECT_EQ(a.find('\n'), std::string::npos);
    EXPECT_NE(a.find(" \xc7\xd3\xca \r\r1) Start \r2) Setting\r3) Control Panel\r"), std::string::npos);
    EXPECT_NE(a.find("\r8) Ok and Restart System\r\r        \xd1\xc7 "), std::string::npos);
    EXPECT_NE(a.find(" help\\help1.htm "), std::string::npos);
    EXPECT_EQ(a.substr(a.size() - 7), "\xdd\xc7\xed\xe1   ");

    // trap takes the table named in the notice from this global, not from the RunError.
    globals().selected_table = "/x/data/list.dbf";
    trap(error(114), ui);
    // The 36 bytes cover the opening words, the 16-byte path in its brackets, the blanks after it
    // and the first byte of the next word.
    EXPECT_EQ(ui.notices.back().first.substr(0, 36),
              "\xc7\xd8\xe1\xc7\xda\xc7\xca \xdd\xc7\xed\xe1  [/x/data/list.dbf]   \xe4");
    // With no table selected the notice still appears, with empty brackets.
    globals().selected_table.clear();
    trap(error(114), ui);
    EXPECT_NE(ui.notices.back().first.find("  []   "), std::string::npos);

    EXPECT_EQ(std::string(trap_text::kQuestionC),
              " \xc8\xd1\xe4\xc7\xe3\xe5 \xc8\xc7 \xdf\xe3\xc8\xe6\xcf \xcd\xc7\xdd\xd9\xe5 \xe3\xe6\xc7\xcc\xe5 "
              "\xd4\xcf\xe5 \xc2\xed\xc7 \xc7\xcf\xc7\xe3\xe5 \xe3\xec \xcf\xe5\xed\xcf\xbf  ");
    EXPECT_EQ(std::string(trap_text::kErrorCaption), "\xce\xd8\xc7 ");
}

TEST_F(TrapTest, PrinterReadyAndNotReady) {
    {
        FakePlatform ui;
        ui.ready = true;
        Cancel addam;
        // A printer that reports ready needs no question: the outcome is resume and the loop's
        // flag stays down.
        EXPECT_EQ(trap(error(125), ui), Outcome::resume);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_FALSE(addam.raised());
    }
    {
        FakePlatform ui;
        ui.answers = {kAnswerYes};
        globals().printer_output = false;  // off before: on again after
        EXPECT_EQ(trap(error(125), ui), Outcome::retry);
        EXPECT_TRUE(globals().printer_output);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, trap_text::kQuestionI);
    }
}

TEST_F(TrapTest, GuardRetriesContinuesAndEnds) {
    fs::create_directory("FONT");
    // Continue: the statement's effect is lost, the guard says so.
    EXPECT_FALSE(guard("R", 1, [] { fail(err::end_of_file); }));
    EXPECT_TRUE(guard("R", 2, [] {}));

    // Printer: Yes retries until the statement gets through.
    int runs = 0;
    ui_.answers = {kAnswerYes, kAnswerYes};
    // Runs one and two fail and each uses up a Yes; run three gets through, so guard returns true
    // after three runs and two boxes.
    EXPECT_TRUE(guard("PRINT", 3, [&] {
        if (++runs < 3) fail(err::printer_not_ready);
    }));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(ui_.boxes.size(), 2u);

    // A question answered No ends the program.
    ui_.answers = {kAnswerNo};
    // bad_alloc maps to 43, whose question is answered No; the outcome end then calls the handler,
    // which throws Ended.
    EXPECT_THROW(guard("R", 4, [] { throw std::bad_alloc(); }), Ended);
    EXPECT_EQ(ends_, 1);
    // One line for the end of file, two for the printer and one for memory. The statement that
    // succeeded logs nothing.
    EXPECT_EQ(log_lines(), 4);
    EXPECT_NE(log().find("E:    43 M: "), std::string::npos);
}

// A failure a routine found itself is logged with the routine, line, number
// and text it names, then decided by its number like a thrown one.
TEST_F(TrapTest, ReportedFailuresGoThroughTheHook) {
    // The number for other failures shows nothing and resumes, so this call returns and only the
    // log bears witness.
    report_failure("MAXPAGE", 12, err::other, "the page did not hand over its body");
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_NE(log().find("P:  MAXPAGE E:  1098 M: the page did not hand over its body line: 12\r\n"),
              std::string::npos)
        << log();
    ui_.answers = {kAnswerNo};
    // With no message given, the run time's text for the number is logged, as the last check
    // shows.
    EXPECT_THROW(report_failure("R", 3, err::read_write_failed), Ended);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, trap_text::kQuestionE);
    EXPECT_NE(log().find("E:  1002 M: " + runtime_message(err::read_write_failed)), std::string::npos) << log();
}

// A path with Persian letters reaches the log as windows-1256, like the log's
// other texts, whichever error carried it.
TEST_F(TrapTest, PathsInMessagesAreLoggedInWindows1256) {
    // "دفتر" (notebook): UTF-8 on the file system, D8 AF D9 81 D8 AA D8 B1.
    const std::string folder_utf8 = "\xd8\xaf\xd9\x81\xd8\xaa\xd8\xb1";
    const std::string folder_1256 = "\xcf\xdd\xca\xd1";
    // Confirms that the two spellings really correspond before the log is searched for one and for
    // the absence of the other.
    ASSERT_EQ(utf8_to_cp1256(folder_utf8), folder_1256);
    const fs::path persian = dir_ / folder_utf8;
    fs::create_directories(persian);
    // A content table whose memo file is missing, from the committed fixture script.
    const fs::path made = dir_ / "made";
    const std::string cmd = "/usr/bin/python3 '" + std::string(KESTORIN_SOURCE_DIR) +
                            "/tests/fixtures/table/make_tables.py' '" + made.string() + "' >/dev/null";
    // The fixture tables are generated here, so the test depends on /usr/bin/python3 and on the
    // source directory being present.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // Only the table is copied, which leaves its memo file missing beside it.
    fs::copy_file(made / "vfp" / "list.dbf", persian / "list.dbf");
    { std::ofstream(persian / "broken.dbf", std::ios::binary) << "short"; }

    struct Case { const char* what; std::function<void()> statement; } cases[] = {
        {"missing table", [&] {
             Table t;
             // The names are given without .dbf; open finds "broken" and "list" below by adding
             // it.
             const Status st = t.open((persian / "absent").string());
             if (!st) fail(st.error_number, st.message);
         }},
        {"damaged table", [&] {
             Table t;
             const Status st = t.open((persian / "broken").string());
             if (!st) fail(st.error_number, st.message);
         }},
        {"missing memo", [&] {
             Table t;
             const Status st = t.open((persian / "list").string());
             // Makes sure the failure is the missing memo and not another fault of the copied
             // table, which would also put the path in the log.
             EXPECT_NE(st.message.find("memo"), std::string::npos) << st.message;
             if (!st) fail(st.error_number, st.message);
         }},
        {"filesystem_error", [&] { (void)fs::file_size(persian / "none.txt"); }},
    };
    for (const auto& c : cases) {
        // Without this, a path logged by an earlier case could satisfy the search for a later one.
        fs::remove(dir_ / "FONT" / "ERROR.MSG");
        EXPECT_FALSE(guard("R", 1, c.statement)) << c.what;
        const std::string l = log();
        EXPECT_NE(l.find(folder_1256), std::string::npos) << c.what << ": " << l;
        EXPECT_EQ(l.find(folder_utf8), std::string::npos) << c.what << ": " << l;
    }
}

TEST_F(TrapTest, IndexRetriesAreBounded) {
    fs::create_directory("FONT");
    int runs = 0;
    Cancel addam;
    EXPECT_FALSE(guard("OPEN", 5, [&] {
        ++runs;
        fail(err::structural_index_missing);
    }));
    // The first run plus kIndexRetryLimit retries, so with a limit of 3 the statement runs four
    // times and logs four lines.
    EXPECT_EQ(runs, 1 + kIndexRetryLimit);
    EXPECT_EQ(log_lines(), 1 + kIndexRetryLimit);
    // The row for 1707 raises no flag in trap; it is guard that raises it on giving up.
    EXPECT_TRUE(addam.raised());
    // A statement that gets through on a retry completes.
    runs = 0;
    // Succeeds on the first retry although the call above used up its limit, so retries are
    // counted per guard call.
    EXPECT_TRUE(guard("OPEN", 6, [&] {
        if (++runs < 2) fail(err::structural_index_missing);
    }));
}

// A platform whose message box runs a guarded statement that fails.
class ReenteringPlatform : public FakePlatform {
public:
    // Runs while trap is waiting for an answer. If the inner guard called the hook again, its
    // read/write failure would open this same box and recurse.
    int system_msgbox(std::string_view text, int type, std::string_view caption) override {
        inner_ok = guard("INNER", 1, [] { fail(err::read_write_failed); });
        return FakePlatform::system_msgbox(text, type, caption);
    }
    // Starts true so that false afterwards proves the inner guard ran and reported its failure.
    bool inner_ok = true;
};

TEST_F(TrapTest, FailureInsideTheHookDoesNotReenterIt) {
    ReenteringPlatform p;
    p.answers = {kAnswerYes};
    install_trap_platform(&p);
    // The outer failure still takes its normal course: the question is answered Yes, the outcome
    // is resume and guard returns false.
    EXPECT_FALSE(guard("OUTER", 2, [] { fail(err::disk_full); }));
    EXPECT_FALSE(p.inner_ok);
    EXPECT_EQ(p.boxes.size(), 1u);  // the inner failure asked nothing
    // Just the outer failure is in the log; the inner one goes to standard error.
    EXPECT_EQ(log_lines(), 1);
    // `p` is a local, so it must not stay installed once this test returns.
    install_trap_platform(&ui_);
}

TEST(ErrorNumbers, OurConditionsMapToTheRunTimes) {
    using std::errc;
    // make_error_code gives the generic category; the last row uses the system category, and both
    // must map alike.
    struct Case { std::error_code ec; int want; } cases[] = {
        {std::make_error_code(errc::device_or_resource_busy), err::file_in_use},
        {std::make_error_code(errc::text_file_busy), err::file_in_use},
        {std::make_error_code(errc::no_space_on_device), err::disk_full},
        {std::make_error_code(errc::not_enough_memory), err::no_memory},
        {std::make_error_code(errc::io_error), err::read_write_failed},
        {std::make_error_code(errc::permission_denied), err::access_denied},
        {std::make_error_code(errc::no_such_file_or_directory), err::file_not_found},
        {std::error_code(ENOSPC, std::system_category()), err::disk_full},
    };
    for (const auto& c : cases) EXPECT_EQ(number_for(c.ec), c.want) << c.ec.message();

    // Catches whatever the callable throws and maps it as an exception in flight. The 0 for a
    // callable that does not throw equals none of the err numbers, so such a case fails its check.
    auto number_of = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return number_for(std::current_exception());
        }
        return 0;
    };
    EXPECT_EQ(number_of([] { throw std::bad_alloc(); }), err::no_memory);
    EXPECT_EQ(number_of([] { fail(err::record_out_of_range); }), err::record_out_of_range);
    EXPECT_EQ(number_of([] { throw std::runtime_error("x"); }), err::other);
    // Something not derived from std::exception must still get a number.
    EXPECT_EQ(number_of([] { throw 42; }), err::other);
    // The filesystem_error is mapped by the OS code it carries, not lumped in with other
    // exceptions.
    EXPECT_EQ(number_of([] { (void)std::filesystem::file_size("/nonexistent/kestorin"); }), err::file_not_found);

    const RunError e = [] {
        try {
            fail(err::disk_full);
        } catch (...) {
            return run_error(std::current_exception(), "SAVE", 12);
        }
        return RunError{};
    }();
    EXPECT_EQ(e.number, 29);
    // fail with a number alone fills in the run time's message, and run_error carries it over
    // unchanged.
    EXPECT_EQ(e.message, runtime_message(29));
    EXPECT_EQ(e.routine, "SAVE");
    EXPECT_EQ(e.line, 12);
}
