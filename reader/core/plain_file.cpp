/*
 * Reads, writes, appends to and probes small files, in one of two builds chosen by
 * KCORE_PLAIN_POSIX. With the POSIX headers, each operation gets its descriptor from open_plain,
 * which checks the file's type before any byte moves; otherwise C library streams do the work.
 * Results travel in a PlainFileStatus that keeps the first error met, and fail_plain_file turns
 * such a status into an exception.
 */
#include "core/plain_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/errors.h"

#if __has_include(<fcntl.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define KCORE_PLAIN_POSIX 1
#else
#define KCORE_PLAIN_POSIX 0
#endif

namespace kcore {

void fail_plain_file(const PlainFileStatus& st, const std::string& path) {
    // A folder carries EISDIR along with not_plain, so it takes the second path and is reported by
    // that number. EIO stands in for a zero error there, as a zero code would mean success.
    if (st.not_plain && st.error == 0) fail(err::access_denied, "not a regular file: " + path);
    fail(std::error_code(st.error ? st.error : EIO, std::generic_category()));
}

#if KCORE_PLAIN_POSIX
namespace {

// Opens `path` without waiting on it (a FIFO with nobody at its other end,
// a device) and keeps it only when it is a regular file.
int open_plain(const std::string& path, int flags, PlainFileStatus& st) {
    int fd;
    do {
        // O_NONBLOCK makes a FIFO answer at once: a reader gets a descriptor, a writer with no
        // reader gets ENXIO. Callers must not add O_TRUNC, which would act before the type check.
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    struct stat info {};
    if (fd < 0) {
        // Saved first, because the stat call below may overwrite errno.
        const int e = errno;
        // A FIFO nobody reads refuses a writer (ENXIO): tell it as what it is.
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            st.not_plain = true;
            // Opening a folder for writing fails and lands here, while opening it for reading
            // succeeds and is caught after fstat; both give the same status.
            st.error = S_ISDIR(info.st_mode) ? EISDIR : 0;
        } else {
            st.error = e;
        }
        return -1;
    }
    // Asks about the open descriptor, not the path, so the answer holds for this file even if the
    // name is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        st.error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        st.not_plain = true;
        st.error = S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd);
        return -1;
    }
    st.opened = true;
    return fd;
}

bool write_all(int fd, std::string_view bytes, PlainFileStatus& st) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, and the loop sends the rest. A result of 0
        // counts as EIO, since retrying it could loop forever.
        if (n <= 0) {
            st.error = n < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void close_into(int fd, PlainFileStatus& st) {
    // close can report a delayed write error, so it counts unless an earlier error already
    // explains the failure.
    if (::close(fd) != 0 && st.error == 0) st.error = errno;
}

}  // namespace

PlainFileStatus read_plain_file(const std::string& path, std::size_t limit, std::string& out, std::string_view skip) {
    out.clear();
    PlainFileStatus st;
    const int fd = open_plain(path, O_RDONLY, st);
    if (fd < 0) return st;
    char chunk[64 * 1024];
    std::size_t skipped = 0;
    bool skipping = !skip.empty();
    while (out.size() < limit) {
        // While skipping, a full chunk is read, as nobody knows yet how much of it will be
        // dropped; after that, only what the limit leaves.
        const std::size_t want = skipping ? sizeof chunk : std::min(sizeof chunk, limit - out.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            st.error = errno;
            break;
        }
        if (n == 0) break;
        std::size_t i = 0;
        const std::size_t got = static_cast<std::size_t>(n);
        if (skipping) {
            // With "  \r\n  abcdef", skip " \r\n" and limit 3, i stops at 6 and the append below
            // takes "abc". Once kPlainSkipLimit is reached, further skip bytes count as content.
            while (i < got && skipped < kPlainSkipLimit && skip.find(chunk[i]) != std::string_view::npos) {
                ++i;
                ++skipped;
            }
            if (i < got) skipping = false;
        }
        out.append(chunk + i, std::min(got - i, limit - out.size()));
    }
    ::close(fd);
    if (st.error) out.clear();
    return st;
}

PlainFileStatus write_plain_file(const std::string& path, std::string_view bytes) {
    PlainFileStatus st;
    const int fd = open_plain(path, O_WRONLY | O_CREAT, st);
    if (fd < 0) return st;
    // Old content is cut only now, when the file is known to be a regular one.
    if (::ftruncate(fd, 0) != 0) st.error = errno;
    if (st.error == 0) write_all(fd, bytes, st);
    close_into(fd, st);
    return st;
}

PlainFileStatus append_plain_file(const std::string& path, std::string_view bytes) {
    PlainFileStatus st;
    const int fd = open_plain(path, O_WRONLY | O_CREAT | O_APPEND, st);
    if (fd < 0) return st;
    write_all(fd, bytes, st);
    close_into(fd, st);
    return st;
}

PlainFileStatus probe_plain_file(const std::string& path) {
    PlainFileStatus st;
    const int fd = open_plain(path, O_RDWR | O_CREAT, st);
    if (fd >= 0) close_into(fd, st);
    return st;
}

#else  // no POSIX calls: the C library's files (no FIFOs to meet there)

namespace {
PlainFileStatus with_file(const std::string& path, const char* mode, std::string_view bytes) {
    PlainFileStatus st;
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) {
        // The C standard does not require fopen to set errno; the fallback keeps a failure from
        // looking like success.
        st.error = errno ? errno : EACCES;
        return st;
    }
    st.opened = true;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) st.error = errno ? errno : EIO;
    if (std::fclose(f) != 0 && st.error == 0) st.error = errno ? errno : EIO;
    return st;
}
}  // namespace

PlainFileStatus read_plain_file(const std::string& path, std::size_t limit, std::string& out, std::string_view skip) {
    out.clear();
    PlainFileStatus st;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        st.error = errno ? errno : ENOENT;
        return st;
    }
    st.opened = true;
    std::size_t skipped = 0;
    int c;
    while (skipped < kPlainSkipLimit && (c = std::fgetc(f)) != EOF) {
        if (skip.find(static_cast<char>(c)) == std::string_view::npos) {
            // One byte of pushback is guaranteed, and one is all this needs. With an empty skip
            // the first byte goes straight back.
            std::ungetc(c, f);
            break;
        }
        ++skipped;
    }
    char chunk[4096];
    while (out.size() < limit) {
        const std::size_t n = std::fread(chunk, 1, std::min(sizeof chunk, limit - out.size()), f);
        if (n == 0) break;
        out.append(chunk, n);
    }
    // fread gives 0 both at the end and on an error; ferror tells them apart.
    if (std::ferror(f)) {
        st.error = EIO;
        out.clear();
    }
    std::fclose(f);
    return st;
}

PlainFileStatus write_plain_file(const std::string& path, std::string_view bytes) { return with_file(path, "wb", bytes); }
PlainFileStatus append_plain_file(const std::string& path, std::string_view bytes) { return with_file(path, "ab", bytes); }
PlainFileStatus probe_plain_file(const std::string& path) {
    // "r+b" neither creates nor empties a file. "wb" would empty an existing one, so it is used
    // only after ENOENT.
    PlainFileStatus st = with_file(path, "r+b", {});
    if (st || st.error != ENOENT) return st;
    return with_file(path, "wb", {});
}

#endif

}  // namespace kcore
