#pragma once
// Run-time errors of the reader, the error log FONT\ERROR.MSG and the error
// handler `trap` with its outcome for every error number.
//
// A statement that fails throws kcore::Failure (or lets a standard exception
// through); the guard around it (kcore::guard, used by the screens as
// kreader::guard) turns that into a RunError with the routine's name and line,
// calls trap, and retries the statement, goes on without it, or ends the
// program, as trap decides.
//
// Error numbers, and which of our own failure conditions raises each. This
// list is the one place of the mapping; number_for() below applies it.
//
//   number  condition                                    raised by
//   ------  -------------------------------------------  --------------------------------------
//      3    file in use                                  EBUSY, ETXTBSY; Windows sharing or
//                                                        lock violation
//      4    end of file reached                          a read past the end of a file or memo
//      5    record number out of range                   a record number outside the table
//      8    not enough memory (the run time's other)     not raised by our code
//     26    table has no index order set                 not raised by our code
//     29    not enough disk space                        ENOSPC, EDQUOT; Windows disk full
//     43    not enough memory                            std::bad_alloc, ENOMEM
//     67    code page for non-Unicode programs not       start-up's code-page check
//           Arabic
//    108    file in use by other users of the network    not raised by our code
//    109    record in use by other users of the network  not raised by our code
//    110    file must be opened exclusively              not raised by our code
//    114    a table's index does not match the table     not raised by our code
//    125    printer not ready                            the printing layer: no printer, or the
//                                                        printer reports an error state
//   1002    reading or writing data failed               EIO and every other read/write error,
//                                                        a stream that went bad
//   1705    file access denied                           EACCES, EPERM, EROFS
//   1707    the table's structural index file missing    not raised by our code (no index files)
//   1907    damaged data                                 a table, memo or file whose content
//                                                        fails its bounds checks
//      1    file does not exist                          ENOENT, ENOTDIR
//   1098    any other failure                            any other exception
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace kcore {

namespace err {
constexpr int file_not_found = 1;
constexpr int file_in_use = 3;
constexpr int end_of_file = 4;
constexpr int record_out_of_range = 5;
constexpr int out_of_memory_8 = 8;
constexpr int no_index_order = 26;
constexpr int disk_full = 29;
constexpr int no_memory = 43;
constexpr int code_page = 67;
constexpr int network_file_in_use = 108;
constexpr int network_record_in_use = 109;
constexpr int exclusive_needed = 110;
constexpr int index_mismatch = 114;
constexpr int printer_not_ready = 125;
constexpr int read_write_failed = 1002;
constexpr int access_denied = 1705;
constexpr int structural_index_missing = 1707;
constexpr int damaged_data = 1907;
constexpr int other = 1098;
}  // namespace err

// The run time's message text for a number (English, as the log carries it).
std::string runtime_message(int number);

// The number of an OS error code (errno on POSIX, GetLastError on Windows,
// as carried by std::error_code's system or generic category).
int number_for(const std::error_code& ec);
// The number of an exception in flight (Failure, bad_alloc, filesystem_error,
// system_error, ios failure, anything else).
int number_for(const std::exception_ptr& e);

// What a failing statement throws. Its message, like the text of the
// library's and the system's exceptions, is in the file system's encoding
// (plain words and paths as the file system spells them).
class Failure : public std::exception {
public:
    explicit Failure(int number, std::string message = {});
    int number() const { return number_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int number_;
    std::string message_;
};

// Throws Failure(number) with the run time's message.
[[noreturn]] void fail(int number);
[[noreturn]] void fail(int number, std::string message);
// Throws the Failure for an OS error code.
[[noreturn]] void fail(const std::error_code& ec);

// One run-time error as the hook receives it.
struct RunError {
    int number = 0;        // t_err
    std::string message;   // the run time's message text, windows-1256
    std::string routine;   // t_pro
    int line = 0;          // t_line
};

// The RunError for the exception in flight.
RunError run_error(const std::exception_ptr& e, std::string_view routine, int line);

// The log line (without its CR LF) for an error at `hour`:`minute`, with the
// start-up date `tar`. Before start-up has computed `tar` the date piece is
// five blanks.
std::string log_line(const RunError& e, std::string_view tar, int hour, int minute);

// Appends the log line for `e` to FONT\ERROR.MSG (creating FONT and the file
// as needed), at the local time now. Silent when the log cannot be written.
void append_log(const RunError& e);

// What follows an error.
enum class Outcome {
    retry,   // the failed statement runs again
    resume,  // execution goes on after it; its effect is lost
    end,     // the program ends at once
};

// What trap shows for a number before its outcome.
enum class Shows {
    nothing,
    message_a,         // code page message, system box type 16
    notice_b_wait,     // index needs rebuilding, blocking notice
    question_c,        // memory, type 308
    question_d,        // disk space, type 308
    question_e,        // read/write, type 308
    notice_f,          // network file in use, non-blocking
    notice_g,          // network record in use, non-blocking
    notice_h,          // exclusive open needed, non-blocking
    printer_question,  // 125 when the printer is not ready: question I
};

// One row of trap's table.
struct TrapRule {
    Shows shows = Shows::nothing;
    Outcome outcome = Outcome::resume;  // for the questions: the outcome of Yes
    bool raises_addam = false;
};
TrapRule trap_rule(int number);

// The texts of trap's messages and questions, windows-1256.
namespace trap_text {
extern const char* const kWarningCaption;  // "اخطار"
extern const char* const kErrorCaption;    // "خطا "
std::string message_a();
std::string notice_b(std::string_view table_path);
extern const char* const kQuestionC;
extern const char* const kQuestionD;
extern const char* const kQuestionE;
extern const char* const kNoticeF;
extern const char* const kNoticeG;
extern const char* const kNoticeH;
extern const char* const kQuestionI;
}  // namespace trap_text

// System message box type numbers of the hook.
constexpr int kStopOk = 16;
constexpr int kYesNoExclamationNoDefault = 308;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// What trap needs of the platform.
class TrapPlatform {
public:
    virtual ~TrapPlatform() = default;
    // The system message box; returns the standard codes (1 OK, 6 Yes, 7 No).
    virtual int system_msgbox(std::string_view text, int type, std::string_view caption) = 0;
    // The transient notice window.
    virtual void notice(std::string_view text, bool wait) = 0;
    // Whether the printer now reports itself ready.
    virtual bool printer_ready() = 0;
};

// The error handler: logs `e` and decides its outcome, showing what the
// number's row asks for and raising the running loop's flag where it says so.
Outcome trap(const RunError& e, TrapPlatform& platform);

// The platform trap uses inside guard(); installed by the reader's start-up.
// Without one, questions answer No and nothing is shown.
TrapPlatform* install_trap_platform(TrapPlatform* platform);

// What "end" does (by default the process ends at once with code 0).
std::function<void()> install_end_handler(std::function<void()> handler);

// How often a statement failing with 1707 runs again before the guard gives
// up on it: the retries then stop, the statement's effect is lost, and the
// running loop's flag is raised.
constexpr int kIndexRetryLimit = 3;

// Runs `statement` under the error hook. Returns true when it completed
// (possibly after retries), false when it failed and execution goes on
// without its effect. On the outcome end the program ends. A failure while
// the hook itself runs does not call the hook again: it is written to
// standard error and counts as going on.
bool guard(std::string_view routine, int line, const std::function<void()>& statement);

// Hands a failure that a routine found itself (a test that failed, an
// answer that did not come) to the error hook, as if a statement of
// `routine` at `line` had failed with `number` and `message`: logged, then
// shown and decided as its number's row says. Returns only when execution
// goes on.
void report_failure(std::string_view routine, int line, int number, std::string message = {});

}  // namespace kcore
