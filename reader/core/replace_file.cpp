#include "core/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/errors.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kcore {
namespace fs = std::filesystem;
namespace {

long process_id() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

// Pushes the file's bytes to the disk, so that a full disk shows here and not later.
bool sync(std::FILE* f) {
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// The file that a write to `path` reaches: `path` itself, or at the end of
// its chain of symbolic links the file they name (which need not exist).
// Empty, with `reason` set, for a chain that loops or cannot be read.
std::string written_file(const std::string& path, int& reason) {
    fs::path p = path;
    for (int links = 0; links < 40; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) {
            reason = ec.value();
            return {};
        }
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    reason = ELOOP;
    return {};
}

#ifndef _WIN32
// The mode the new file takes: an existing file's own (-1 when there is none).
// Fails with EACCES when the user may not write the existing file; a rename
// would replace it all the same, where a write into it is refused. Only a
// plain file is replaced: a folder, a FIFO or a device (reached through a
// link too) stays what it is.
bool existing_mode(const std::string& path, int& mode, int& reason) {
    mode = -1;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? EISDIR : EPERM;
        return false;
    }
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        reason = errno;
        return false;
    }
    mode = static_cast<int>(st.st_mode & 07777);
    return true;
}
#endif

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes, int* why) {
    int reason = 0;
    const auto failed = [&] {
        if (!reason) reason = errno;
        return false;
    };
    const auto give_up = [&] {
        failed();
        if (why) *why = reason;
        return false;
    };
    const std::string target = written_file(path, reason);
    if (target.empty()) return give_up();
#ifndef _WIN32
    int mode = -1;
    if (!existing_mode(target, mode, reason)) return give_up();
#endif
    // A name of our own beside the target; "x" never opens an existing file
    // or follows a link planted under that name.
    std::string temp;
    std::FILE* f = nullptr;
    for (int n = 0; n < 100 && !f; ++n) {
        temp = target + "." + std::to_string(process_id()) + "-" + std::to_string(n) + ".new";
        errno = 0;
        f = std::fopen(temp.c_str(), "wbx");
        if (!f && errno != EEXIST) break;  // only a taken name is worth another try
    }
    if (!f) return give_up();
    errno = 0;
    bool ok = true;
#ifndef _WIN32
    ok = mode < 0 || fchmod(fileno(f), static_cast<mode_t>(mode)) == 0 || failed();
#endif
    ok = ok && (std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() || failed());
    ok = (std::fflush(f) == 0 || failed()) && ok;
    ok = ok && (sync(f) || failed());
    ok = (std::fclose(f) == 0 || failed()) && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(temp, target, ec);
        if (ec) reason = ec.value();
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    if (why) *why = ok ? 0 : reason;
    return ok;
}

void replace_file_or_fail(const std::string& path, std::string_view bytes) {
    int why = 0;
    if (replace_file(path, bytes, &why)) return;
    if (why) fail(std::error_code(why, std::generic_category()));
    fail(err::read_write_failed, "cannot write " + path);
}

}  // namespace kcore
