#include "core/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kcore {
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

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes, int* why) {
    int reason = 0;
    const auto failed = [&] {
        if (!reason) reason = errno;
        return false;
    };
    // A name of our own beside the target; "x" never opens an existing file
    // or follows a link planted under that name.
    std::string temp;
    std::FILE* f = nullptr;
    for (int n = 0; n < 100 && !f; ++n) {
        temp = path + "." + std::to_string(process_id()) + "-" + std::to_string(n) + ".new";
        errno = 0;
        f = std::fopen(temp.c_str(), "wbx");
        if (!f && errno != EEXIST) break;  // only a taken name is worth another try
    }
    if (!f) {
        failed();
        if (why) *why = reason;
        return false;
    }
    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() || failed();
    ok = (std::fflush(f) == 0 || failed()) && ok;
    ok = ok && (sync(f) || failed());
    ok = (std::fclose(f) == 0 || failed()) && ok;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        if (ec) reason = ec.value();
        ok = !ec;
    }
    if (!ok) std::filesystem::remove(temp, ec);
    if (why) *why = ok ? 0 : reason;
    return ok;
}

}  // namespace kcore
