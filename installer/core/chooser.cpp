/*
 * Works on Windows paths and figures as plain strings; whether a folder exists and how wide a text
 * is are asked through callbacks. The folder list and the label shortening both split a path with
 * Components, so they agree on what the root and each folder are. ChooserStartFolder takes the
 * product folder off a path and ConfirmedPath puts it back on the folder chosen.
 */
#include "core/chooser.h"

#include <algorithm>
#include <cctype>

#include "core/strunit.h"

namespace icore {

std::string GroupThousands(std::string_view digits) {
    std::string s(digits);
    const int n = static_cast<int>(s.size());
    // 7 characters give 2 commas and 6 give 1; an empty text gives -1, so the loop doesn't run.
    const int commas = (n + 2) / 3 - 1;
    for (int k = 1; k <= commas; ++k) {
        // The length includes the commas already inserted. For 1234567 the positions are 5, then
        // 2: 1234,567 and then 1,234,567.
        const int position = static_cast<int>(s.size()) - 4 * k + 2;  // counted from 1
        s.insert(static_cast<size_t>(position - 1), 1, ',');
    }
    return s;
}

std::string DiskFigure(std::int64_t bytes) {
    // Adding 1 before negating keeps the smallest int64_t from overflowing.
    const std::uint64_t magnitude =
        bytes < 0 ? static_cast<std::uint64_t>(-(bytes + 1)) + 1u : static_cast<std::uint64_t>(bytes);
    return GroupThousands(std::to_string(magnitude / 1024u));
}

std::string DefaultInstallPath(std::string_view windows_folder, std::string_view product_folder) {
    const char drive = windows_folder.empty() ? 'C' : windows_folder.front();
    return std::string(1, drive) + ":\\" + std::string(product_folder);
}

std::string ChooserStartFolder(std::string_view path, std::string_view product_folder,
                               const std::function<bool(const std::string&)>& folder_exists) {
    static const std::string kFallback = "C:\\";
    // The routines count in bytes: a longer path would be cut at the wrong place.
    if (path.size() > 255 || product_folder.size() > path.size()) return kFallback;
    // Counted from 1, as ReplaceAt takes it: C:\Kestorin has 11 characters and Kestorin 8, so the
    // cut starts at 4 and leaves C:\. The cut goes by length alone; the end of `path` is not
    // compared with `product_folder`.
    const auto position = static_cast<std::uint8_t>(path.size() - product_folder.size() + 1);
    const auto count = static_cast<std::uint8_t>(product_folder.size());
    std::string parent = ReplaceAt(path, position, count, "");
    if (parent.empty() || !folder_exists(parent)) return kFallback;
    return parent;
}

std::string ConfirmedPath(std::string_view folder, std::string_view product_folder) {
    std::string s(folder);
    if (RightPart(s, 1) != "\\") s += '\\';
    return s + std::string(product_folder);
}

std::string DriveItemText(char letter, std::string_view volume_name) {
    std::string s(1, letter);
    s += ':';
    if (!volume_name.empty()) s += " [" + std::string(volume_name) + "]";
    // Only ASCII letters change; other bytes of a volume name stay as they are, whatever the
    // locale.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

namespace {

// "C:\a\b" -> {"C:\", "a", "b"}
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':') {
        // The root gets its backslash even when the path is just a drive and colon.
        parts.push_back(std::string(path.substr(0, 2)) + "\\");
        start = path.size() > 2 && path[2] == '\\' ? 3 : 2;
    }
    while (start < path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        // Doubled or trailing backslashes make no empty component.
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '\\') return folder + name;
    return folder + "\\" + name;
}

}  // namespace

std::vector<FolderRow> FolderRows(std::string_view current, std::vector<std::string> subfolders) {
    std::vector<FolderRow> rows;
    std::string path;
    int depth = 0;
    for (const std::string& part : Components(current)) {
        path = path.empty() ? part : Join(path, part);
        rows.push_back({part, path, depth++, true});
    }
    // Ignores case byte by byte. The casts matter because tolower is undefined for negative char
    // values. Names differing only in case have no fixed order between them.
    std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    // After the loop `path` is the current folder and `depth` one more than its own: for C:\a\b
    // the sub-folders are at 3.
    for (const std::string& name : subfolders) rows.push_back({name, Join(path, name), depth, false});
    return rows;
}

// -1 for an empty path, which has no rows.
int CurrentRowIndex(std::string_view current) { return static_cast<int>(Components(current).size()) - 1; }

std::string ShortenFolderName(std::string_view path, int max_width,
                              const std::function<int(const std::string&)>& width) {
    std::string full(path);
    if (width(full) <= max_width) return full;
    std::vector<std::string> parts = Components(path);
    // A lone root has nothing to drop and is returned even if too wide.
    if (parts.size() < 2) return full;
    const std::string drive = parts.front();  // "C:\"
    // Drop folders after the drive, from the front, until the rest fits.
    for (size_t first = 2; first < parts.size(); ++first) {
        // The first try already leaves out one folder. At a limit of 18 characters,
        // C:\first\second\third (21) becomes C:\...\second\third (19), still too wide, then
        // C:\...\third (12).
        std::string s = drive + "...";
        for (size_t i = first; i < parts.size(); ++i) s += "\\" + parts[i];
        if (width(s) <= max_width) return s;
    }
    std::string s = "...\\" + parts.back();
    if (width(s) <= max_width) return s;
    // The last resort is not measured, so the result can exceed `max_width`.
    return parts.back();
}

}  // namespace icore
