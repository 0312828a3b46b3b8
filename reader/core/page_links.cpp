#include "core/page_links.h"

#include "core/cp1256.h"
#include "core/paths.h"
#include "core/text.h"

namespace kcore {

namespace {

// Path names in the file system's own encoding: the ANSI code page (the
// pages' windows-1256) on Windows, UTF-8 elsewhere.
#ifdef _WIN32
std::string to_file_system(std::string_view text) { return std::string(text); }
std::string from_file_system(std::string_view name) { return std::string(name); }
#else
std::string to_file_system(std::string_view text) { return cp1256_to_utf8(text); }
std::string from_file_system(std::string_view name) { return utf8_to_cp1256(name); }
#endif

}  // namespace

std::string work_link(std::string_view workdir, std::string_view windows_relative) {
    const std::string folder = to_file_system(workdir);
    const std::string found = paths::below(folder, to_file_system(windows_relative));
    // The folder as the caller wrote it, then the rest as found (the native
    // separator outside Windows).
    const std::string rest = from_file_system(std::string_view(found).substr(folder.size()));
    std::string link(workdir);
    if (!rest.empty() && rest.front() != paths::separator() && (link.empty() || link.back() != paths::separator()))
        link += paths::separator();
    return link + rest;
}

std::string style_sheet_path(std::string_view workdir) { return work_link(workdir, "html\\main.css"); }

std::string attached_picture(std::string_view workdir, std::string_view attach) {
    return work_link(workdir, "image_user\\" + trim_blanks(attach));
}

}  // namespace kcore
