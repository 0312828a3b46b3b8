#include "core/install.h"
#include "core/texts.h"

#include <cmath>
#include <exception>
#include <limits>

namespace icore {

namespace {

bool is_dot(const std::string& name) { return name == "." || name == ".."; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '\\') return folder + name;
    return folder + "\\" + name;
}

void ScanSourceTree(InstallHost& host, const std::string& prefix, SourceTables& t) {
    const auto entries = host.list_folder(prefix);
    if (!entries) {
        // A folder that cannot be searched is not an empty one: what it
        // holds would be missing from the install without a word.
        const std::string folder = prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
        throw SearchFailed(kFolderUnreadableBefore + folder + kFolderUnreadableAfter, folder);
    }
    for (const FoundEntry& e : *entries) {
        // The search asks for folders besides ordinary files: hidden, system
        // and volume-label entries are never returned.
        if (e.attributes & (kAttrHidden | kAttrSystem | kAttrVolume)) continue;
        if (is_dot(e.name)) continue;
        const bool folder = e.attributes == kAttrDirectory || e.attributes == (kAttrDirectory | kAttrReadOnly);
        if (!folder && e.size == 0) continue;
        // The ANSI search puts '?' for a character of the name that the code
        // page cannot hold; no file of that name can be opened or made.
        if (e.name.find('?') != std::string::npos)
            throw InstallError(kNameNotInCodePageBefore + prefix + e.name + kNameNotInCodePageAfter);
        if (folder) {
            t.DirTable.push_back(prefix + e.name);
            ScanSourceTree(host, prefix + e.name + "\\", t);
        } else {
            if (e.size >= kMaxFileSize)
                throw InstallError(kFileTooLargeBefore + prefix + e.name + kFileTooLargeAfter);
            t.FileTable.push_back(prefix + e.name);
            t.SizeTable.push_back(static_cast<std::int32_t>(e.size));
            t.TotalBytes += static_cast<std::int32_t>(e.size);
        }
    }
}

std::int32_t gauge_units(std::int64_t bytes) {
    const double x = static_cast<double>(bytes) / 1000.0;
    const double f = std::floor(x);
    const double d = x - f;
    double r = f;
    if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0)) r = f + 1.0;
    if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

bool enough_free_space(std::int64_t queried, std::int64_t total_bytes) {
    // The magnitude of the query's answer (-1 on failure gives 1); the
    // comparison is signed, equality passes.
    const auto magnitude = static_cast<std::int64_t>(queried < 0 ? 0 - static_cast<std::uint64_t>(queried)
                                                                 : static_cast<std::uint64_t>(queried));
    return !(magnitude == 1 || magnitude < total_bytes);
}

std::string install_cfg_bytes(const Product& p) {
    std::string out;
    for (const std::string& line : {std::string(kCfgVendor), std::string(), p.ProductFolder, p.ProductLatinName,
                                    p.ProductTitle, std::string(kCfgPublisher)}) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string uninstall_key(const Product& p) { return std::string(kUninstallKeyBase) + p.ProductLatinName; }

std::vector<std::pair<std::string, std::string>> uninstall_values(const Product& p, const std::string& install_path) {
    return {
        {"UninstallString", install_path + "\\Uninstall.exe"},
        {"MainProgram", install_path + "\\" + p.ProductLatinName + ".exe"},
        {"DisplayName", p.ProductLatinName},
        {"Publisher", std::string(kPublisher)},
        {"Author", std::string(kAuthor)},
    };
}

std::vector<FontPair> pair_font_lines(const std::vector<std::string>& lines) {
    std::vector<FontPair> pairs;
    for (std::size_t i = 0; i < lines.size(); i += 2)
        pairs.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string()});
    return pairs;
}

std::pair<std::string, std::string> font_value(const std::vector<FontPair>* pairs, std::size_t k,
                                               const std::string& file_name, const std::string& target) {
    // A font file past the end of the list, or whose pair has no value name,
    // is entered as without a list: an empty value name would replace the
    // key's default value.
    if (pairs && k >= 1 && k <= pairs->size() && !(*pairs)[k - 1].value_name.empty())
        return {(*pairs)[k - 1].value_name, (*pairs)[k - 1].data};
    return {file_name, target};
}

void InstallSequence::next_click() {
    if (started_) return;
    started_ = true;
    run();
}

void InstallSequence::run() {
    // 1. The Windows major version, for the finish picture.
    const unsigned major = host_.version() & 0xFFu;
    // 2. One pass of the message loop: the screen repaints after the click.
    screen_.pump_messages();
    // 3. The scan, from the start folder into the source folder.
    // A start folder that could not be had leaves every path on the medium
    // to resolve against whatever folder is current.
    if (product_.StartDir.empty()) throw InstallError(kStartFolderTooLong);
    host_.set_current_folder(product_.StartDir);
    if (!host_.folder_exists(product_.SourceFolder))
        throw InstallError(kNoSourceFolderBefore + product_.SourceFolder + kNoSourceFolderAfter);
    host_.set_current_folder(product_.SourceFolder);
    try {
        ScanSourceTree(host_, "", tables_);
    } catch (const SearchFailed& e) {
        host_.set_current_folder(product_.StartDir);
        // A search fails first of all where the folder's path is beyond the
        // limit: say so rather than that the folder cannot be read.
        const std::string base = join_path(product_.StartDir, product_.SourceFolder);
        const std::string full = e.folder.empty() ? base : base + "\\" + e.folder;
        if (full.size() + 4 > kMaxPathChars)
            throw InstallError(kSourcePathTooLongBefore + full + kSourcePathTooLongAfter);
        throw InstallError(kFolderUnreadableBefore + product_.SourceFolder + (e.folder.empty() ? "" : "\\") +
                           e.folder + kFolderUnreadableAfter);
    } catch (...) {
        host_.set_current_folder(product_.StartDir);
        throw;
    }
    host_.set_current_folder(product_.StartDir);
    // 4. The install folder, as the screen shows it now.
    install_path_ = screen_.path_text();
    // Every path the copy names, on the medium and in the install folder,
    // must fit the file calls; a longer one is refused before anything is
    // written.
    CheckPathLengths();
    // 5. Free space for the whole tree.
    const char drive = install_path_.empty() ? '\0' : install_path_.front();
    free_bytes_ = host_.free_bytes(drive);
    if (!enough_free_space(free_bytes_, tables_.TotalBytes)) {
        screen_.information_box(std::string(kNoSpaceMessage));
        screen_.end_installer();
        return;
    }
    // 6. From here on the screen is installing.
    screen_.hide_choosing_controls();
    // 7. Folders.
    if (!CreateTargetFolders()) return;
    // 8. Progress in units of 1000 bytes.
    screen_.show_progress(gauge_units(tables_.TotalBytes), std::string(kWaitText));
    // 9. Copy every file that is not there yet.
    CopyLoop();
    // 10. System files and fonts.
    InstallSystemFiles();
    InstallFonts();
    // 11, 12. Final names, INSTALL.CFG.
    Renames();
    // 13. Shortcuts and the uninstall entry.
    CreateShortcuts();
    // 14. The finish picture.
    screen_.show_finish(major >= 6);
    finished_ = true;
}

void InstallSequence::CheckPathLengths() const {
    const std::string base = join_path(product_.StartDir, product_.SourceFolder);
    const auto source_fits = [](const std::string& p, std::size_t limit) {
        if (p.size() > limit) throw InstallError(kSourcePathTooLongBefore + p + kSourcePathTooLongAfter);
    };
    const auto target_fits = [](const std::string& p, std::size_t limit) {
        if (p.size() > limit) throw InstallError(kTargetPathTooLongBefore + p + kTargetPathTooLongAfter);
    };
    for (const std::string& dir : tables_.DirTable) {
        // The scan searches the folder for "\\*.*"; the install creates it.
        source_fits(base + "\\" + dir, kMaxPathChars - 4);
        target_fits(install_path_ + "\\" + dir, kMaxFolderChars);
    }
    for (const std::string& file : tables_.FileTable) {
        source_fits(base + "\\" + file, kMaxPathChars);
        target_fits(install_path_ + "\\" + file, kMaxPathChars);
    }
}

bool InstallSequence::CreateTargetFolders() {
    if (!host_.folder_exists(install_path_)) host_.create_folders(install_path_);
    if (!host_.folder_exists(install_path_)) {
        screen_.warning_box(std::string(kNoFolderMessage));
        screen_.end_installer();
        return false;
    }
    for (const std::string& dir : tables_.DirTable) host_.create_folders(install_path_ + "\\" + dir);
    return true;
}

void InstallSequence::CopyLoop() {
    copied_bytes_ = 0;
    for (std::size_t i = 0; i < tables_.FileTable.size(); ++i) {
        const std::string& entry = tables_.FileTable[i];
        const std::string target = install_path_ + "\\" + entry;
        const std::string source = product_.SourceFolder + "\\" + entry;
        copied_bytes_ += tables_.SizeTable[i];
        screen_.set_progress(gauge_units(copied_bytes_), "File: " + source);
        screen_.pump_messages();
        // Only a missing target is copied; an existing one is left untouched,
        // whatever it holds. The copy's creation of the target is the test.
        CopyOneFile(source, target);
    }
}

bool InstallSequence::CopyOneFile(const std::string& source, const std::string& target) {
    // Every caller copies only onto a missing target, and the host never
    // touches an existing one. A copy that fails part-way must not leave its
    // unfinished file behind: a later run would find it existing and never
    // copy it again.
    try {
        return host_.copy_file(source, target);
    } catch (...) {
        if (host_.file_exists(target)) host_.delete_file(target);
        throw;
    }
}

void InstallSequence::InstallSystemFiles() {
    const std::string windows = host_.windows_folder();
    const unsigned major = host_.version() & 0xFFu;
    const std::string target_folder = windows + (major <= 4 ? "\\System\\" : "\\System32\\");
    if (!host_.folder_exists("System")) return;
    for (const FoundEntry& e : host_.list_folder("System\\").value_or(std::vector<FoundEntry>{})) {
        if (is_dot(e.name) || e.size == 0) continue;
        const std::string target = target_folder + e.name;
        const std::string source = "System\\" + e.name;
        if (host_.file_exists(target)) ReplaceSystemFile(source, target, target_folder);
        else CopyOneFile(source, target);
    }
    if (host_.file_exists("SYSTEM\\SYSTEM.TXT")) {
        for (const std::string& line : host_.read_lines("SYSTEM\\SYSTEM.TXT")) {
            const std::string path = target_folder + line;
            if (host_.file_exists(path)) host_.register_server(path);
        }
    }
}

void InstallSequence::ReplaceSystemFile(const std::string& source, const std::string& target,
                                        const std::string& folder) {
    // The medium's file is copied beside the target under a free temporary
    // name first, and only a whole copy takes the target's place: a copy
    // that fails leaves the system with the library it had. A target that
    // resists (in use, protected) stays as it was, without a message.
    for (int n = 1; n <= 100; ++n) {
        const std::string temporary = folder + "~kst" + std::to_string(n) + ".tmp";
        if (!CopyOneFile(source, temporary)) continue;  // the name is taken
        if (!host_.replace_file(temporary, target)) host_.delete_file(temporary);
        return;
    }
}

void InstallSequence::InstallFonts() {
    const std::string target_folder = host_.windows_folder() + "\\Fonts\\";
    if (!host_.folder_exists("Fonts")) return;
    std::vector<FontPair> pairs;
    const bool with_list = host_.file_exists("FONTS\\FONT.TXT");
    if (with_list) pairs = pair_font_lines(host_.read_lines("FONTS\\FONT.TXT"));
    std::size_t k = 0;
    for (const FoundEntry& e : host_.list_folder("Fonts\\").value_or(std::vector<FoundEntry>{})) {
        // The list is left out by its exact name only.
        if (is_dot(e.name) || e.size == 0 || e.name == "FONT.TXT") continue;
        ++k;
        const std::string target = target_folder + e.name;
        const auto [name, data] = font_value(with_list ? &pairs : nullptr, k, e.name, target);
        host_.write_machine_string(std::string(kFontsKey9x), name, data);
        host_.write_machine_string(std::string(kFontsKeyNt), name, data);
        if (!host_.file_exists(target)) CopyOneFile("Fonts\\" + e.name, target);
    }
}

void InstallSequence::Renames() {
    const std::string base = install_path_ + "\\" + product_.ProductLatinName;
    if (host_.file_exists(base + ".dat")) {
        if (host_.file_exists(base + ".EXE")) host_.delete_file(base + ".EXE");
        host_.rename_file(base + ".DAT", base + ".EXE");
    }
    if (host_.file_exists(install_path_ + "\\uninstall.dat")) {
        if (host_.file_exists(install_path_ + "\\Uninstall.EXE")) host_.delete_file(install_path_ + "\\Uninstall.EXE");
        host_.rename_file(install_path_ + "\\uninstall.DAT", install_path_ + "\\Uninstall.EXE");
        host_.write_file(install_path_ + "\\INSTALL.CFG", install_cfg_bytes(product_));
    }
}

void InstallSequence::CreateShortcuts() {
    auto link = host_.make_shell_link(install_path_ + "\\" + product_.ProductLatinName + ".EXE", install_path_);
    // The links are guarded: the uninstall entry is written whatever happens to them.
    std::exception_ptr pending;
    try {
        const std::string link_name = product_.ProductTitle + ".lnk";
        // A missing shell folder reads as empty: no link is saved for it
        // (its path would fall to the root of the current drive).
        const std::string desktop = host_.shell_folder("Desktop");
        if (!desktop.empty()) link->save(desktop + "\\" + link_name);
        const std::string start_menu = host_.shell_folder("Start Menu");
        if (!start_menu.empty()) {
            const std::string group = start_menu + "\\programs\\" + product_.ProgramGroup;
            host_.create_folder(group);
            link->save(group + "\\" + link_name);
        }
    } catch (...) {
        pending = std::current_exception();
    }
    const std::string key = uninstall_key(product_);
    for (const auto& [name, data] : uninstall_values(product_, install_path_))
        host_.write_machine_string(key, name, data);
    link.reset();
    if (pending) std::rethrow_exception(pending);
}

}  // namespace icore
