#pragma once
// What the library screen takes from the rest of the reader (program-wide
// values, settings, paths, the error hook, notices, the cancel protocol, the
// content table), gathered in one place so that the screen reads as its steps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/contents.h"

#include "core/table/table.h"

namespace kreader::libsupport {

// ---- program-wide values (windows-1256 texts, paths in the file system's form)
std::string booklink();
std::string lastbook();
std::string& html_content();
std::string& TempFileHtml2();
const std::string& printer_line(int n);

// ---- paths
std::string working_folder();
std::string work(std::string_view windows_relative);
std::string temp_file(std::string_view name);
bool exists(const std::string& path);
void remove_file(const std::string& path);       // throws on failure
void write_file(const std::string& path, std::string_view bytes);  // throws on failure

// ---- text and colour
std::string R_RAND(int digits);
std::string codecolor2rgb(std::string_view colour);
double leading_number(std::string_view text);

// ---- the error hook: runs `statement`; a failure goes to the error
// handler. True when the statement completed.
bool guarded(const char* routine, int line, const std::function<void()>& statement);
void log_failed_addition(const char* routine, int line, const kcore::FailedAddition& why);

// ---- the content table
void open_content_table(kcore::Table& table);
// Record `number`; throws the out-of-range failure for a number outside the table.
kcore::Record go_record(const kcore::Table& table, uint32_t number);
// A memo that failed to read since the last call goes to the error handler.
void report_memo_failure(const kcore::Table& table, const char* routine, int line);

// ---- notices
void notice(std::string_view text_cp1256);
void hide_notice();

// The cancel protocol of a long loop: the flag `addam` is false and Escape
// runs run_esc while this lives.
class LongLoop {
public:
    LongLoop();
    ~LongLoop();
    LongLoop(const LongLoop&) = delete;
    LongLoop& operator=(const LongLoop&) = delete;
    // After step `step`: the flag, letting pending input in (Escape) when
    // the last look was some 30 ms ago. Between looks the flag is only read.
    bool check(uint32_t step);
    // Whether the next check() lets input in; `before_poll` runs just then
    // (to show progress).
    void on_poll(std::function<void()> before_poll) { before_poll_ = std::move(before_poll); }

private:
    struct State;
    std::unique_ptr<State> d_;
    std::function<void()> before_poll_;
};

}  // namespace kreader::libsupport
