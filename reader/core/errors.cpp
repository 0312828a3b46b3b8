/*
 * Turns a thrown exception into an error number, a log entry and a decision on how to go on. guard
 * runs a statement; when it throws, run_error gives the number and message, and trap logs them,
 * shows what trap_rule names for that number and returns an outcome. guard then runs the statement
 * again, calls the end handler or returns false. The platform that shows the boxes and the end
 * handler can be replaced. The flag g_in_hook is shared by the guard calls and keeps an error
 * raised inside trap from starting another trap.
 */
#include "core/errors.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <ios>
#include <new>

#include "core/cancel.h"
#include "core/date.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/plain_file.h"

namespace kcore {

// Texts for errors that bring no message of their own. A number without a case still gives a text,
// such as "Error 77.", so the result is never empty.
std::string runtime_message(int number) {
    switch (number) {
        case err::file_not_found: return "File does not exist.";
        case err::file_in_use: return "File is in use.";
        case err::end_of_file: return "End of file encountered.";
        case err::record_out_of_range: return "Record is out of range.";
        case err::out_of_memory_8: return "Insufficient memory.";
        case err::no_index_order: return "Table has no index order set.";
        case err::disk_full: return "Not enough disk space.";
        case err::no_memory: return "There is not enough memory to complete this operation.";
        case err::code_page: return "The code page for non-Unicode programs is not Arabic.";
        case err::network_file_in_use: return "File is in use by another user.";
        case err::network_record_in_use: return "Record is in use by another user.";
        case err::exclusive_needed: return "File must be opened exclusively.";
        case err::index_mismatch: return "Index does not match the table.";
        case err::printer_not_ready: return "Printer is not ready.";
        case err::read_write_failed: return "Error reading or writing data.";
        case err::access_denied: return "File access is denied.";
        case err::structural_index_missing: return "Structural index file is not found.";
        case err::damaged_data: return "Data are damaged.";
        default: return "Error " + std::to_string(number) + ".";
    }
}

// Maps a system error to one of the program's numbers, which trap_rule then acts on. A code that
// means success gives err::other, and a failure that nothing below recognises counts as a read or
// write error.
int number_for(const std::error_code& ec) {
    if (!ec) return err::other;
#ifdef _WIN32
    // These values have this meaning in the system category alone. A value not listed goes on to
    // the portable comparisons below.
    if (ec.category() == std::system_category()) {
        switch (ec.value()) {
            case 2: case 3: return err::file_not_found;       // file, path not found
            case 5: return err::access_denied;                 // access denied
            case 8: case 14: return err::no_memory;            // not enough memory
            case 32: case 33: return err::file_in_use;         // sharing, lock violation
            case 38: return err::end_of_file;                  // handle EOF
            case 39: case 112: return err::disk_full;          // disk full
            default: break;
        }
    }
#endif
    using std::errc;
    // Comparing with std::errc goes by meaning, so a native code matches when its category maps it
    // to that condition.
    if (ec == errc::device_or_resource_busy || ec == errc::text_file_busy) return err::file_in_use;
    if (ec == errc::no_space_on_device) return err::disk_full;
#ifdef EDQUOT
    if (ec == std::error_code(EDQUOT, std::generic_category())) return err::disk_full;
#endif
    if (ec == errc::not_enough_memory) return err::no_memory;
    if (ec == errc::no_such_file_or_directory || ec == errc::not_a_directory) return err::file_not_found;
    if (ec == errc::permission_denied || ec == errc::operation_not_permitted ||
        ec == errc::read_only_file_system)
        return err::access_denied;
    return err::read_write_failed;
}

// Rethrows the exception to sort it by type. The order of the handlers matters: ios_base::failure
// is itself a system_error, so its handler must come first or its special case would never be
// reached. A Failure keeps the number it was thrown with.
int number_for(const std::exception_ptr& e) {
    if (!e) return err::other;
    try {
        std::rethrow_exception(e);
    } catch (const Failure& f) {
        return f.number();
    } catch (const std::bad_alloc&) {
        return err::no_memory;
    } catch (const std::ios_base::failure& f) {
        // The library's iostream category says nothing about the cause.
        return f.code() == std::io_errc::stream ? err::read_write_failed : number_for(f.code());
    } catch (const std::system_error& s) {  // filesystem_error too
        return number_for(s.code());
    } catch (...) {
        return err::other;
    }
}

// An empty message is replaced by the standard text for the number, so a caller may give the
// number alone.
Failure::Failure(int number, std::string message)
    : number_(number), message_(message.empty() ? runtime_message(number) : std::move(message)) {}

void fail(int number) { throw Failure(number); }
void fail(int number, std::string message) { throw Failure(number, std::move(message)); }
// The number is the mapped one, but the message stays the system's own text.
void fail(const std::error_code& ec) { throw Failure(number_for(ec), ec.message()); }

// Builds the record that trap works from. The number comes from number_for; the exception is then
// thrown a second time to choose the message by type. routine is copied, so the caller's text need
// not outlive the call.
RunError run_error(const std::exception_ptr& e, std::string_view routine, int line) {
    RunError r;
    r.number = number_for(e);
    r.routine = std::string(routine);
    r.line = line;
    try {
        // Rethrowing a null pointer is undefined, so null is passed over; the message stays empty
        // and is filled in below.
        if (e) std::rethrow_exception(e);
    } catch (const Failure& f) {
        r.message = f.what();
    } catch (const std::bad_alloc&) {
        // what() of bad_alloc is a text of the library's choosing, so the program's own text is
        // used.
        r.message = runtime_message(r.number);
    } catch (const std::exception& x) {
        r.message = x.what();
    } catch (...) {
        r.message = runtime_message(r.number);
    }
    if (r.message.empty()) r.message = runtime_message(r.number);
    // Paths in the messages (table, memo and file-system errors) are spelt as
    // the file system spells them; the log and every reader text are windows-1256.
    r.message = paths::as_cp1256(r.message);
    return r;
}

namespace {

// A longer text is kept whole, so a routine name of more than eight characters moves the rest of
// the log line to the right instead of being cut.
std::string right_aligned(std::string s, size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

std::string two_digits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// With tar "1387/ 1/ 1", 9:05, routine MAIN and number 5 the line starts "D: 1/ 1 T:09:05 P:
// MAIN E:     5 M: ". The date is the last five characters of tar; a shorter tar gives five
// blanks, which keeps the columns in place.
std::string log_line(const RunError& e, std::string_view tar, int hour, int minute) {
    std::string date = tar.size() >= 5 ? std::string(tar.substr(tar.size() - 5)) : std::string(5, ' ');
    std::string message;
    message.reserve(e.message.size());
    for (char c : e.message)
        if (c != '\r') message += c;
    std::string line = "D:" + date + " T:" + two_digits(hour) + ":" + two_digits(minute) + " P: ";
    line += right_aligned(e.routine, 8);
    line += " E:" + right_aligned(std::to_string(e.number), 6);
    line += " M: " + message + " line: " + std::to_string(e.line);
    return line;
}

// The time comes from the local clock but the date from globals().tar, so the entry shows the date
// held there even when the clock has moved on. The line end is added here; log_line gives the bare
// line.
void append_log(const RunError& e) {
    const std::tm tm = local_now();
    std::string line = log_line(e, globals().tar, tm.tm_hour, tm.tm_min) + "\r\n";
    const std::string folder = paths::work("FONT");
    if (!paths::is_folder(folder)) paths::make_folder(folder);
    // The log has no one to tell its own failure; something other than a
    // plain file in its place (a FIFO would hold the reader) takes no line.
    append_plain_file(paths::join(folder, "ERROR.MSG"), line);
}

// Gives what to show, the outcome to start from, and whether trap raises the running cancel flag.
// For the question cases trap may replace the outcome by the answer. A number without a case is
// logged, shows nothing and resumes.
TrapRule trap_rule(int number) {
    using O = Outcome;
    using S = Shows;
    switch (number) {
        case err::code_page: return {S::message_a, O::resume, false};
        // A retry here happens without asking anyone, which is why guard counts these retries and
        // stops them at a limit.
        case err::structural_index_missing: return {S::nothing, O::retry, false};
        case err::damaged_data: return {S::nothing, O::resume, true};
        case err::file_in_use: return {S::nothing, O::resume, false};
        case err::end_of_file: return {S::nothing, O::resume, false};
        case err::record_out_of_range: return {S::nothing, O::resume, true};
        case err::index_mismatch: return {S::notice_b_wait, O::resume, false};
        case err::out_of_memory_8:
        case err::no_memory: return {S::question_c, O::resume, false};
        case err::no_index_order: return {S::nothing, O::resume, false};
        case err::disk_full: return {S::question_d, O::resume, false};
        case err::read_write_failed: return {S::question_e, O::resume, false};
        case err::network_file_in_use: return {S::notice_f, O::resume, false};
        case err::network_record_in_use: return {S::notice_g, O::resume, false};
        case err::exclusive_needed: return {S::notice_h, O::resume, false};
        // The retry is just a starting value: each way through the printer case in trap sets the
        // outcome anew.
        case err::printer_not_ready: return {S::printer_question, O::retry, false};
        default: return {S::nothing, O::resume, false};
    }
}

namespace trap_text {
// اخطار
const char* const kWarningCaption = "\xc7\xce\xd8\xc7\xd1";
// خطا (with a trailing blank)
const char* const kErrorCaption = "\xce\xd8\xc7 ";

// One text for a single box, its lines parted by carriage returns. In these literals a hex escape
// runs on over any hex digits after it, so a digit or a letter from a to f must not follow one
// directly; split the literal there.
std::string message_a() {
    static const char* const lines[] = {
        // تنظيمات مربوط به زباني يوني كد در كنترل پنل درست انجام نشده است
        ("\xca\xe4\xd9\xed\xe3\xc7\xca \xe3\xd1\xc8\xe6\xd8 \xc8\xe5 \xd2\xc8\xc7\xe4\xed \xed\xe6\xe4\xed "
         "\xdf\xcf \xcf\xd1 \xdf\xe4\xca\xd1\xe1 \x81\xe4\xe1 \xcf\xd1\xd3\xca \xc7\xe4\xcc\xc7\xe3 "
         "\xe4\xd4\xcf\xe5 \xc7\xd3\xca "),
        "",
        "1) Start ",
        "2) Setting",
        "3) Control Panel",
        "4) Regional and Language Options",
        "5) Advance ",
        "6) Select To Languague To Match .... non-Unicode Programs ...",
        "7) change to Arabic Langauge ",
        "8) Ok and Restart System",
        "",
        // را مرور كنيد help\help1.htm براي توضيحات بيشتر فايل
        ("        \xd1\xc7 \xe3\xd1\xe6\xd1 \xdf\xe4\xed\xcf help\\help1.htm \xc8\xd1\xc7\xed "
         "\xca\xe6\xd6\xed\xcd\xc7\xca \xc8\xed\xd4\xca\xd1 \xdd\xc7\xed\xe1   "),
    };
    std::string out;
    for (size_t i = 0; i < std::size(lines); ++i) {
        // The separator goes before each line but the first, so the text has none at its end.
        if (i) out += '\r';
        out += lines[i];
    }
    return out;
}

std::string notice_b(std::string_view table_path) {
    // اطلاعات فايل  [ ... ]   نياز به بازسازي ايندكس دارند لطفا بعد از بازسازي برنامه را مجددا اجرا نمائيد
    return std::string("\xc7\xd8\xe1\xc7\xda\xc7\xca \xdd\xc7\xed\xe1  [") + std::string(table_path) +
           "]   \xe4\xed\xc7\xd2 \xc8\xe5 \xc8\xc7\xd2\xd3\xc7\xd2\xed \xc7\xed\xe4\xcf\xdf\xd3 "
           "\xcf\xc7\xd1\xe4\xcf \xe1\xd8\xdd\xc7 \xc8\xda\xcf \xc7\xd2 \xc8\xc7\xd2\xd3\xc7\xd2\xed "
           "\xc8\xd1\xe4\xc7\xe3\xe5 \xd1\xc7 \xe3\xcc\xcf\xcf\xc7 \xc7\xcc\xd1\xc7 \xe4\xe3\xc7\xc6\xed\xcf";
}

// برنامه با كمبود حافظه مواجه شده آيا ادامه مى دهيد؟
const char* const kQuestionC =
    " \xc8\xd1\xe4\xc7\xe3\xe5 \xc8\xc7 \xdf\xe3\xc8\xe6\xcf \xcd\xc7\xdd\xd9\xe5 \xe3\xe6\xc7\xcc\xe5 "
    "\xd4\xcf\xe5 \xc2\xed\xc7 \xc7\xcf\xc7\xe3\xe5 \xe3\xec \xcf\xe5\xed\xcf\xbf  ";
// برنامه با كمبود هاردديسك مواجه شده آيا ادامه مى دهيد؟
const char* const kQuestionD =
    " \xc8\xd1\xe4\xc7\xe3\xe5 \xc8\xc7 \xdf\xe3\xc8\xe6\xcf \xe5\xc7\xd1\xcf\xcf\xed\xd3\xdf "
    "\xe3\xe6\xc7\xcc\xe5 \xd4\xcf\xe5 \xc2\xed\xc7 \xc7\xcf\xc7\xe3\xe5 \xe3\xec \xcf\xe5\xed\xcf\xbf  ";
// برنامه با اشكال در خواندن و نوشتن اطلاعات مواجه شده آيا ادامه مى دهيد؟
const char* const kQuestionE =
    " \xc8\xd1\xe4\xc7\xe3\xe5 \xc8\xc7 \xc7\xd4\xdf\xc7\xe1 \xcf\xd1 \xce\xe6\xc7\xe4\xcf\xe4 \xe6 "
    "\xe4\xe6\xd4\xca\xe4 \xc7\xd8\xe1\xc7\xda\xc7\xca \xe3\xe6\xc7\xcc\xe5 \xd4\xcf\xe5 \xc2\xed\xc7 "
    "\xc7\xcf\xc7\xe3\xe5 \xe3\xec \xcf\xe5\xed\xcf\xbf  ";
// اين فايل توسط كاربران شبكه در حال استفاده مي باشد
const char* const kNoticeF =
    "\xc7\xed\xe4 \xdd\xc7\xed\xe1 \xca\xe6\xd3\xd8 \xdf\xc7\xd1\xc8\xd1\xc7\xe4 \xd4\xc8\xdf\xe5 "
    "\xcf\xd1 \xcd\xc7\xe1 \xc7\xd3\xca\xdd\xc7\xcf\xe5 \xe3\xed \xc8\xc7\xd4\xcf";
// اين ركورد توسط كاربران شبكه در حال استفاده مي باشد
const char* const kNoticeG =
    "\xc7\xed\xe4 \xd1\xdf\xe6\xd1\xcf \xca\xe6\xd3\xd8 \xdf\xc7\xd1\xc8\xd1\xc7\xe4 \xd4\xc8\xdf\xe5 "
    "\xcf\xd1 \xcd\xc7\xe1 \xc7\xd3\xca\xdd\xc7\xcf\xe5 \xe3\xed \xc8\xc7\xd4\xcf";
// نياز به بازكردن فايل در مد انحصاري  و بدون شبكه مي باشد
const char* const kNoticeH =
    "\xe4\xed\xc7\xd2 \xc8\xe5 \xc8\xc7\xd2\xdf\xd1\xcf\xe4 \xdd\xc7\xed\xe1 \xcf\xd1 \xe3\xcf "
    "\xc7\xe4\xcd\xd5\xc7\xd1\xed  \xe6 \xc8\xcf\xe6\xe4 \xd4\xc8\xdf\xe5 \xe3\xed \xc8\xc7\xd4\xcf";
// برنامه با اشكال در ادامه ارسال اطلاعات براي چاپگر مواجه شده آيا ادامه مى دهيد؟
const char* const kQuestionI =
    " \xc8\xd1\xe4\xc7\xe3\xe5 \xc8\xc7 \xc7\xd4\xdf\xc7\xe1 \xcf\xd1 \xc7\xcf\xc7\xe3\xe5 "
    "\xc7\xd1\xd3\xc7\xe1 \xc7\xd8\xe1\xc7\xda\xc7\xca \xc8\xd1\xc7\xed \x8d\xc7\x81\x90\xd1 "
    "\xe3\xe6\xc7\xcc\xe5 \xd4\xcf\xe5 \xc2\xed\xc7 \xc7\xcf\xc7\xe3\xe5 \xe3\xec \xcf\xe5\xed\xcf\xbf  ";
}  // namespace trap_text

// Handles one error from log entry to outcome but does not act on the outcome; that is left to
// guard. Exceptions from the platform pass through to guard, which catches them.
Outcome trap(const RunError& e, TrapPlatform& p) {
    // Logging comes first so that the entry exists even if the box below throws or the answer ends
    // the program.
    append_log(e);
    const TrapRule rule = trap_rule(e.number);
    Outcome outcome = rule.outcome;
    using namespace trap_text;
    switch (rule.shows) {
        case Shows::nothing: break;
        case Shows::message_a: p.system_msgbox(message_a(), kStopOk, kWarningCaption); break;
        case Shows::notice_b_wait: p.notice(notice_b(globals().selected_table), true); break;
        case Shows::question_c:
        case Shows::question_d:
        case Shows::question_e: {
            const char* q = rule.shows == Shows::question_c   ? kQuestionC
                            : rule.shows == Shows::question_d ? kQuestionD
                                                              : kQuestionE;
            // Any answer but Yes ends the program, including one that is neither Yes nor No.
            if (p.system_msgbox(q, kYesNoExclamationNoDefault, kErrorCaption) != kAnswerYes)
                outcome = Outcome::end;
            break;
        }
        case Shows::notice_f: p.notice(kNoticeF, false); break;
        case Shows::notice_g: p.notice(kNoticeG, false); break;
        case Shows::notice_h: p.notice(kNoticeH, false); break;
        case Shows::printer_question: {
            // A printer that is ready by now needs no question: the failed statement is given up,
            // not repeated.
            if (p.printer_ready()) {
                outcome = Outcome::resume;
                break;
            }
            // Printer output is off while the question is open and on again before the answer is
            // acted on.
            globals().printer_output = false;
            const int answer = p.system_msgbox(kQuestionI, kYesNoExclamationNoDefault, kErrorCaption);
            globals().printer_output = true;
            if (answer == kAnswerYes) {
                outcome = Outcome::retry;
            } else {
                // No ends the running work, not the program: the flag is raised for the work to
                // notice, and the statement is given up.
                Cancel::raise_running();
                outcome = Outcome::resume;
            }
            break;
        }
    }
    // Stands after the switch because the rules that ask for it show nothing and pass through the
    // empty case.
    if (rule.raises_addam) Cancel::raise_running();
    return outcome;
}

namespace {

// Without a platform: nothing is shown, a question answers No (its default).
class SilentPlatform : public TrapPlatform {
public:
    int system_msgbox(std::string_view, int type, std::string_view) override {
        // Without a platform a memory, disk or read/write error therefore leads trap to
        // Outcome::end, and the end handler runs although nobody was asked.
        return type == kYesNoExclamationNoDefault ? kAnswerNo : 1;
    }
    void notice(std::string_view, bool) override {}
    // Not ready leads to the printer question, whose silent No raises the cancel flag and resumes;
    // ready would resume without the flag.
    bool printer_ready() override { return false; }
};

TrapPlatform* silent_platform() {
    static SilentPlatform silent;
    return &silent;
}

// Being a local static, the slot is set on first use, so it can be used during the start-up of
// other static objects. It is returned by reference so that installing can write to it.
TrapPlatform*& platform_slot() {
    static TrapPlatform* p = silent_platform();
    return p;
}

std::function<void()>& end_slot() {
    // _Exit leaves at once with status 0, without running destructors or atexit handlers.
    static std::function<void()> h = [] { std::_Exit(0); };
    return h;
}

bool g_in_hook = false;

}  // namespace

// The pointer is kept, not owned, so the platform must live until another is installed. Null
// brings back the silent one; passing the returned pointer in again restores the earlier state.
TrapPlatform* install_trap_platform(TrapPlatform* platform) {
    TrapPlatform* old = platform_slot();
    platform_slot() = platform ? platform : silent_platform();
    return old;
}

std::function<void()> install_end_handler(std::function<void()> handler) {
    // The old handler is moved out before the slot is filled again. An empty handler sets the
    // default that exits, so the slot is never empty when guard calls it.
    auto old = std::move(end_slot());
    end_slot() = handler ? std::move(handler) : [] { std::_Exit(0); };
    return old;
}

// True means the statement ran to its end, false that it was given up. On a retry the statement
// runs again from its beginning, so it must bear being repeated after a partial run.
bool guard(std::string_view routine, int line, const std::function<void()>& statement) {
    int index_retries = 0;
    for (;;) {
        RunError e;
        try {
            statement();
            return true;
        } catch (...) {
            e = run_error(std::current_exception(), routine, line);
        }
        // An error from a guard inside trap, say in platform code, is written to stderr and given
        // up. A second trap could fail in the same way and go on without end.
        if (g_in_hook) {
            std::fprintf(stderr, "error %d in %.*s line %d while the error handler ran: %s\n", e.number,
                         static_cast<int>(e.routine.size()), e.routine.data(), e.line, e.message.c_str());
            return false;
        }
        Outcome outcome;
        g_in_hook = true;
        try {
            outcome = trap(e, *platform_slot());
        } catch (...) {
            // The flag is cleared on this path as well; left set, it would send all later errors
            // to stderr without a log entry or a box.
            g_in_hook = false;
            std::fprintf(stderr, "the error handler failed on error %d\n", e.number);
            return false;
        }
        g_in_hook = false;
        // The counter goes up for a missing index alone. With a limit of 3 the statement would run
        // four times before it is given up with the cancel flag raised. Printer retries have no
        // limit, since each one needs a Yes.
        if (outcome == Outcome::retry && e.number == err::structural_index_missing &&
            ++index_retries > kIndexRetryLimit) {
            Cancel::raise_running();
            return false;
        }
        if (outcome == Outcome::retry) continue;
        // A handler that returns, as a replaced one may, leaves guard to report false as for
        // resume.
        if (outcome == Outcome::end) end_slot()();
        return false;
    }
}

// Sends an error noticed without an exception through the same handling. On a retry the lambda
// just throws again, so a missing index runs up to the limit. The message is copied for each throw
// and stays whole for the next.
void report_failure(std::string_view routine, int line, int number, std::string message) {
    guard(routine, line, [&] { fail(number, message); });
}

}  // namespace kcore
