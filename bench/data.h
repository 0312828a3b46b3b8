#pragma once
// The benchmark's content table: 100,000 entries (18 books, each with
// chapters and pages, parents before children) with about 200 MB of page
// text, Visual FoxPro with .fpt memo. Written once into the data folder and
// reused while its stamp matches.
//
// Known contents, for search figures:
//  - every page text is Persian prose made of the words of kWords, stored as
//    the publisher stores text (Kaf and Yeh);
//  - the last entry's NAME is kLastTitle and its DSC holds kRareWord, which
//    appears nowhere else;
//  - kNoSuchWord appears nowhere.
#include <cstdint>
#include <filesystem>

namespace bench {

inline constexpr uint32_t kEntries = 100000;
inline constexpr uint64_t kTextBytes = 200ull * 1000 * 1000;
extern const char* const kLastTitle;   // UTF-8
extern const char* const kRareWord;    // UTF-8
extern const char* const kNoSuchWord;  // UTF-8

// Makes `dir`/list.dbf and list.fpt unless they are there and current.
// Returns the table's stem (`dir`/list).
std::filesystem::path ensure_table(const std::filesystem::path& dir);

}  // namespace bench
