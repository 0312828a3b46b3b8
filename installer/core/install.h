#pragma once
// The install sequence: scan of the medium's install tree, free-space check,
// folders, copy with progress, system files, fonts, renames, INSTALL.CFG,
// shortcuts and the uninstall entry. Decisions live here; the machine is
// reached through InstallHost and the screen through InstallScreen.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/install_host.h"
#include "core/product.h"

namespace icore {

// The survey of the install tree. The tables grow as needed: a medium with
// more than 1000 folders or 10000 files installs all the same.
struct SourceTables {
    std::vector<std::string> DirTable;    // relative folder paths, a folder before its contents
    std::vector<std::string> FileTable;   // relative file paths of the files of size other than 0
    std::vector<std::int32_t> SizeTable;  // their sizes
    std::int64_t TotalBytes = 0;
};

// Files of this size or more cannot be held by the 32-bit size table: the
// scan refuses them before anything is written.
inline constexpr std::uint64_t kMaxFileSize = 0x80000000ull;

// The longest path the ANSI file calls take (MAX_PATH less its NUL), and the
// longest folder path CreateDirectoryA takes (MAX_PATH less room for an 8.3
// name). A longer path cannot be named by the install at all.
inline constexpr std::size_t kMaxPathChars = 259;
inline constexpr std::size_t kMaxFolderChars = 247;

// A folder of the install tree whose search failed; `folder` is its path
// below the source folder (empty for the source folder itself).
class SearchFailed : public InstallError {
public:
    SearchFailed(const std::string& message, std::string folder)
        : InstallError(message), folder(std::move(folder)) {}
    std::string folder;
};

// ScanSourceTree: records the folder `prefix` (empty or ending in '\',
// relative to the current folder) into `t`, recursively. Hidden, system and
// volume-label entries are passed over; an entry is a folder only when its
// attributes are exactly 16 or 17; files of size 0 are skipped. Throws
// InstallError for a file of 2 GiB or more and for a name the search returns
// with '?' (a character the ANSI code page cannot hold), SearchFailed for a
// folder whose search cannot be made.
void ScanSourceTree(InstallHost& host, const std::string& prefix, SourceTables& t);

// `folder` + "\" + `name`, without doubling the backslash of a root ("D:\").
std::string join_path(const std::string& folder, const std::string& name);

// bytes / 1000.0 to the nearest whole number, halves to the even neighbour,
// as a 32-bit gauge value.
std::int32_t gauge_units(std::int64_t bytes);

// The free-space check: false when the install does not fit (a failed query
// reports -1, whose magnitude 1 also fails).
bool enough_free_space(std::int64_t queried_free_bytes, std::int64_t total_bytes);

// The six lines of INSTALL.CFG, CR LF ended, as stored bytes.
std::string install_cfg_bytes(const Product& p);

// The five values of the uninstall entry, in the order they are written.
std::vector<std::pair<std::string, std::string>> uninstall_values(const Product& p, const std::string& install_path);
std::string uninstall_key(const Product& p);

// One font entry of FONT.TXT: registry data (file name) and value name.
struct FontPair {
    std::string data;
    std::string value_name;
};
// Pairs of lines; an odd last line gives a pair without value name.
std::vector<FontPair> pair_font_lines(const std::vector<std::string>& lines);

// The registry value (name, data) of the k-th font file (k from 1).
// Without a list, or past its end, the file's own name and its target path.
std::pair<std::string, std::string> font_value(const std::vector<FontPair>* pairs, std::size_t k,
                                               const std::string& file_name, const std::string& target);

// True when the two names are equal without regard to ASCII letter case.
bool same_name(const std::string& a, const std::string& b);

class InstallSequence {
public:
    InstallSequence(InstallHost& host, InstallScreen& screen, Product product)
        : host_(host), screen_(screen), product_(std::move(product)) {}

    // NextClick: runs the sequence once; later requests are ignored.
    // Failures leave as InstallError (or any other exception of the host).
    void next_click();
    bool started() const { return started_; }
    bool finished() const { return finished_; }

    // The steps, public for the host's tests.
    void InstallSystemFiles();
    void InstallFonts();
    void CreateShortcuts();

    const SourceTables& tables() const { return tables_; }
    const std::string& install_path() const { return install_path_; }
    std::int64_t copied_bytes() const { return copied_bytes_; }
    const Product& product() const { return product_; }
    void set_install_path(std::string p) { install_path_ = std::move(p); }

private:
    void run();
    bool CreateTargetFolders();
    void CopyLoop();
    void CheckPathLengths() const;
    bool CopyOneFile(const std::string& source, const std::string& target);
    void ReplaceSystemFile(const std::string& source, const std::string& target, const std::string& folder);
    void Renames();

    InstallHost& host_;
    InstallScreen& screen_;
    Product product_;
    SourceTables tables_;
    std::string install_path_;
    std::int64_t copied_bytes_ = 0;
    std::int64_t free_bytes_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace icore
