/*
 * Gives the library screen a thin layer over the core: most functions pass straight through to
 * globals, paths and text helpers. The rest settle how failures travel: some throw through
 * kcore::fail for a surrounding guard to catch, others report at once and let the caller go on.
 * LongLoop adds a cancel check cheap enough to call after each step of a long loop.
 */
#include "screens/library_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <fstream>

#include "app/guard.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/plain_file.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/ui.h"
#include "widgets/notice.h"

namespace kreader::libsupport {

std::string booklink() { return kcore::globals().booklink; }

// Falls back to lastbook.rec in the working folder while no path has been set.
std::string lastbook() {
    const std::string& path = kcore::globals().lastbook;
    return path.empty() ? kcore::paths::work("lastbook.rec") : path;
}

// These two return references to the globals themselves, so assigning to the result changes the
// program-wide value.
std::string& html_content() { return kcore::globals().html_content; }
std::string& TempFileHtml2() { return kcore::globals().TempFileHtml2; }
const std::string& printer_line(int n) { return kcore::globals().printer_line(n); }

std::string working_folder() { return kcore::paths::working_folder(); }
std::string work(std::string_view windows_relative) { return kcore::paths::work(windows_relative); }
std::string temp_file(std::string_view name) { return kcore::paths::temp_file(name); }
bool exists(const std::string& path) { return kcore::paths::exists(path); }

void remove_file(const std::string& path) {
    if (!kcore::paths::remove_file(path)) kcore::fail(kcore::err::access_denied, "cannot erase " + path);
}

// The checks go from the earliest cause to the latest, so the message names the first thing that
// went wrong; only a failure after opening counts as a read/write error.
void write_file(const std::string& path, std::string_view bytes) {
    const kcore::PlainFileStatus st = kcore::write_plain_file(path, bytes);
    if (st.not_plain) kcore::fail(kcore::err::access_denied, "not a regular file: " + path);
    if (!st.opened) kcore::fail(kcore::err::access_denied, "cannot create " + path);
    if (!st) kcore::fail(kcore::err::read_write_failed, "cannot write " + path);
}

std::string R_RAND(int digits) { return kcore::R_RAND(digits); }
std::string codecolor2rgb(std::string_view colour) { return kcore::codecolor2rgb(colour); }
double leading_number(std::string_view text) { return kcore::leading_number(text); }

bool guarded(const char* routine, int line, const std::function<void()>& statement) {
    return kcore::guard(routine, line, statement);
}

namespace {
// The tree control's own failures, numbered as the run time numbers an
// automation error of a control.
constexpr int kControlError = 1429;
}  // namespace

// For record 12 with the missing parent "k3" the message ends in "(record 12, parent k3)". It only
// reports, so the caller can go on with the next node.
void log_failed_addition(const char* routine, int line, const kcore::FailedAddition& why) {
    std::string message = "OLE IDispatch exception code 0 from TreeCtrl: ";
    if (why.why == kcore::AddFailure::ParentMissing)
        message += "Element not found (record " + std::to_string(why.record) + ", parent " + why.parent_key + ")";
    else
        message += "Key is not unique in collection (record " + std::to_string(why.record) + ", key " + why.key + ")";
    kcore::report_failure(routine, line, kControlError, message);
}

void open_content_table(kcore::Table& table) {
    const std::string path = kcore::paths::work("data\\list");
    // Set before opening, so the path is known even if the open fails. That failure is reported
    // and not thrown: callers must test is_open().
    kcore::globals().selected_table = path;
    kcore::Status st = table.open(path);
    if (!st) kcore::report_failure("MAIN_LIB", __LINE__, st.error_number, st.message);
}

kcore::Record go_record(const kcore::Table& table, uint32_t number) {
    kcore::Status st;
    kcore::Record r = table.record(number, &st);
    // An invalid record without an error status means the number lies outside the table. A status
    // that carries an error but the number 0 gets the out-of-range number too, with its own
    // message.
    if (!r.valid()) {
        if (st.ok()) kcore::fail(kcore::err::record_out_of_range);
        kcore::fail(st.error_number ? st.error_number : kcore::err::record_out_of_range, st.message);
    }
    return r;
}

void report_memo_failure(const kcore::Table& table, const char* routine, int line) {
    const kcore::Status st = table.last_error();
    if (st.ok()) return;
    // Cleared once copied, so the same failure is not reported again by the next call.
    table.clear_error();
    kcore::report_failure(routine, line, st.error_number, st.message);
}

void notice(std::string_view text_cp1256) {
    trace("notice " + kcore::cp1256_to_utf8(text_cp1256));
    kcore::ui::notice(text_cp1256, false);
}

void hide_notice() {
    if (QWidget* w = notice_window()) w->hide();
}

struct LongLoop::State {
    kcore::Cancel addam;
    QElapsedTimer since_poll;
};

LongLoop::LongLoop() : d_(std::make_unique<State>()) { d_->since_poll.start(); }
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
LongLoop::~LongLoop() = default;

bool LongLoop::check(uint32_t step) {
    // Letting input in costs an event-loop pass (and a repaint): the clock is
    // read every 64 steps, the loop polls about every 30 ms, and the flag
    // itself is tested after each step.
    if ((step & 63u) == 0 && d_->since_poll.elapsed() >= 30) {
        if (before_poll_) before_poll_();
        // Restarted after before_poll_ and before check(), so time spent handling input counts
        // towards the next 30 ms.
        d_->since_poll.restart();
        return d_->addam.check();
    }
    return d_->addam.raised();
}

}  // namespace kreader::libsupport
