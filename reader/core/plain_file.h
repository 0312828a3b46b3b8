#pragma once
// The reader's own small files (FONT\PRINTER.CFG, title.txt, timer.txt,
// lastbook.rec, FONT\ERROR.MSG), read and written only when they are plain
// (regular) files. Something else in a file's place (a link to /dev/zero, a
// FIFO, a device, a folder) is refused without waiting on it: files are
// opened without blocking, and what was opened is checked before a byte
// moves, so a FIFO never holds the reader and a device never fills its
// memory. Reads stop at a bound.
#include <cstddef>
#include <string>
#include <string_view>

namespace kcore {

// What a plain-file operation found: `error` is the system's reason (errno),
// or `not_plain` is set when the path names something other than a regular
// file (a folder gives EISDIR, as reading one does).
struct PlainFileStatus {
    int error = 0;
    bool not_plain = false;
    bool opened = false;  // the file was opened (a failure came after)
    explicit operator bool() const { return error == 0 && !not_plain; }
};

// Throws the failure the error handler reports for `st` on `path`: the
// system's reason numbered as usual, access denied for a file that is not
// a plain one.
[[noreturn]] void fail_plain_file(const PlainFileStatus& st, const std::string& path);

// How many leading bytes of `skip` a read passes over at most before its
// bound applies.
inline constexpr std::size_t kPlainSkipLimit = 1u << 20;

// Reads the plain file at `path` into `out`: first the leading bytes that are
// in `skip` are passed over (up to kPlainSkipLimit of them) and dropped, then
// at most `limit` bytes are read. `out` is empty on a failure.
PlainFileStatus read_plain_file(const std::string& path, std::size_t limit, std::string& out,
                                std::string_view skip = {});

// Makes `bytes` the content of the plain file at `path`, creating it when
// missing (truncated and written in place, as a record of the reader's own).
PlainFileStatus write_plain_file(const std::string& path, std::string_view bytes);

// Appends `bytes` to the plain file at `path`, creating it when missing.
PlainFileStatus append_plain_file(const std::string& path, std::string_view bytes);

// Opens the plain file at `path` for reading and writing (creating it when
// missing) and closes it again, unchanged.
PlainFileStatus probe_plain_file(const std::string& path);

}  // namespace kcore
