/*
 * Turns Windows-style relative names into paths of the running system and asks the file system
 * about them. Text passes through native and join; below adds a letter-case search outside
 * Windows, and work applies it to the current folder, read afresh on each call. temp_file builds
 * on temp_folder, which outside Windows keeps a checked folder in static storage under a mutex.
 * File system errors come back as plain values, such as an empty text or false.
 */
#include "core/paths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/cp1256.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kcore::paths {

char separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string native(std::string_view windows_path) {
    std::string out(windows_path);
    for (char& c : out)
        if (c == '\\') c = separator();
    return out;
}

std::string as_cp1256(std::string_view native) {
#ifdef _WIN32
    return std::string(native);
#else
    return utf8_to_cp1256(native);
#endif
}

std::string working_folder() {
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    if (ec) return ".";
    while (cwd.size() > 1 && cwd.back() == separator()) cwd.pop_back();
    return cwd;
}

std::string join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    // An empty folder gets no separator, so join("", "x") stays the relative "x" and does not
    // become "/x".
    if (!out.empty() && out.back() != separator() && out.back() != '/') out += separator();
    out += native(name);
    return out;
}

#ifdef _WIN32
std::string below(std::string_view folder, std::string_view windows_relative) {
    return join(folder, windows_relative);
}
#else
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

}  // namespace

// The reader asks for "DLL\flash.ocx" while the medium may hold "dll/Flash.OCX".
std::string below(std::string_view folder, std::string_view windows_relative) {
    std::string exact = join(folder, windows_relative);
    std::error_code ec;
    // symlink_status looks at the link itself, so even a dangling link counts as present and keeps
    // its name.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;

    std::string out(folder);
    // Goes false at the first part found in no spelling; the parts after it are appended without a
    // lookup.
    bool resolving = true;
    size_t start = 0;
    const std::string rel = native(windows_relative);
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        // The last part ends at rel.size(), so start becomes size + 1 and the loop stops: for
        // "dll/x" start runs 0, 4, 6.
        if (end == std::string::npos) end = rel.size();
        const std::string part = rel.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        std::string next = join(out, part);
        // A directory listing leaves out "." and "..", so searching for them would fail and end
        // the resolving.
        if (resolving && !fs::exists(fs::symlink_status(next, ec)) && part != "." && part != "..") {
            std::string found;
            // The listing has no set order: of two entries differing only in case, the first one
            // met wins. A folder that cannot be listed leaves found empty.
            for (fs::directory_iterator it(out, ec), stop; !ec && it != stop; it.increment(ec)) {
                const std::string name = it->path().filename().string();
                if (same_ignoring_case(name, part)) {
                    found = name;
                    break;
                }
            }
            if (found.empty()) resolving = false;
            else next = join(out, found);
        }
        out = std::move(next);
    }
    return out;
}
#endif

std::string work(std::string_view windows_relative) { return below(working_folder(), windows_relative); }

#ifndef _WIN32
namespace {

std::string system_temp() {
    const char* t = std::getenv("TMPDIR");
    std::string base = (t && *t) ? t : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

// A folder fit to hold our temporary files: a real folder, not a link,
// ours, with no rights for group or others.
bool private_folder(const std::string& path) {
    struct stat st {};
    // lstat describes a link itself, so a link to a folder fails S_ISDIR below.
    if (lstat(path.c_str(), &st) != 0) return false;
    // 077 covers the rights of group and others: 0700 gives 0 and passes, 0755 leaves 055 and
    // fails.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::string temp_folder() {
    static std::mutex m;
    static std::string cached_base, cached;
    std::lock_guard lock(m);
    const std::string base = system_temp();
    // The cached folder is checked again on each call, since it may have been removed or opened up
    // meanwhile; a changed TMPDIR also starts over.
    if (base == cached_base && !cached.empty() && private_folder(cached)) return cached;

    const std::string name = base + "/kestorin-" + std::to_string(geteuid());
    // mkdir does not follow a link planted at `name`: it fails with EEXIST.
    if (mkdir(name.c_str(), 0700) == 0 || errno == EEXIST) {
        if (private_folder(name)) {
            cached_base = base;
            return cached = name;
        }
    }
    std::string tmpl = name + "-XXXXXX";
    // mkdtemp replaces the X's in place, so tmpl then holds the real name.
    if (mkdtemp(tmpl.data()) != nullptr && private_folder(tmpl)) {
        cached_base = base;
        return cached = tmpl;
    }
    return {};
}
#else
std::string temp_folder() {
    std::error_code ec;
    std::string t = fs::temp_directory_path(ec).string();
    if (ec) return {};
    while (t.size() > 3 && (t.back() == '\\' || t.back() == '/')) t.pop_back();
    return t;
}
#endif

std::string temp_file(std::string_view name) {
    std::string folder = temp_folder();
    if (folder.empty()) return {};
    return join(folder, name);
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec)) && !ec;
}

bool is_folder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool make_folder(const std::string& path) {
    std::error_code ec;
    fs::create_directory(path, ec);
    // create_directory returns false for a folder that is already there, so the answer comes from
    // looking again.
    return is_folder(path);
}

bool remove_file(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // A file that was missing from the start counts as removed.
    return !exists(path);
}

}  // namespace kcore::paths
