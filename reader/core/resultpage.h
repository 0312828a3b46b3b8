#pragma once
// The pages of the search page and the page tools, as bytes: the result page
// of a full-text hit, the enlarged-view file, the text moved into the notes
// and the zoom steps. windows-1256 throughout.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/fulltext.h"

namespace kcore {

// The fields of a content entry that a result page shows.
struct ResultEntry {
    std::int64_t code = 0;
    std::int64_t parent = 0;
    std::string_view name;
    std::string_view dsc;
    std::string_view subdsc;
    std::string_view attach;
};

// An ancestor found by its CODE: its name and its own parent.
struct Ancestor {
    std::string name;
    std::int64_t parent = 0;
};
// The first record, from the top of the table, whose CODE equals `code`.
using FindByCode = std::function<std::optional<Ancestor>(std::int64_t code)>;

extern const char* const kResultAnchor;  // <A name="TOP"> </A>

// Position (from 1) before which the anchor goes: the first occurrence of
// `term`, moved back to the nearest blank at or before it; 1 when `term`
// does not occur.
std::size_t anchor_position(std::string_view dsc, std::string_view term);

// The most a highlighted page text may grow to: 64 MB, or four times the
// text for a longer one.
constexpr std::size_t kResultPageLimit = std::size_t{64} << 20;
constexpr std::size_t kResultPageGrowth = 4;
std::size_t highlight_limit(std::size_t text_size);

// Every occurrence of each highlighted piece wrapped in the yellow marking:
// the phrase when `option_now` is 2, else each word in query order. A text
// that would pass highlight_limit() is not built: Failure(err::no_memory).
std::string highlight_hits(std::string text, const FullTextQuery& last, int option_now);

// The heading: each ancestor in red, nearest first, then the entry's name in green.
std::string result_heading(const ResultEntry& entry, const FindByCode& find, std::uint32_t record_count);

// The fragment of a result page: heading, body, picture, footnote. Throws
// Failure(err::no_memory) for a page that highlight_hits() refuses.
// `workdir` is the working folder as the pages name it (pages.h); the
// picture is linked as the page display links it.
std::string result_fragment(const ResultEntry& entry, const FullTextQuery& last, int option_now,
                            const FindByCode& find, std::uint32_t record_count, std::string_view workdir);

// The whole page: header, fragment, CR, "</body></html>".
std::string result_page(std::string_view header, std::string_view fragment);

// The enlarged-view file: header, body HTML, "</Body></Html>".
std::string enlarged_view_page(std::string_view header, std::string_view body_html);

// A fresh name for a page file: the temporary folder, R_RAND(10), ".htm".
std::string new_page_file_name();
// Writes `bytes` into a newly created file at `path`, byte for byte.
// Throws kcore::Failure when it cannot.
void write_page_file(const std::string& path, std::string_view bytes);
// The result page's file: the file named by `old_path` is erased when it
// exists, and `html` goes into a file under a new name, which is returned.
std::string replace_result_file(const std::string& old_path, std::string_view html);

// Text with nothing but blanks, tabs, CR and LF.
bool is_blank_text(std::string_view text);

// The notes after a move: `fishtext`, the moved text (the selection, else
// the whole body text, through sp4, its line breaks CR LF), CR, 27 hyphens,
// CR.
std::string notes_after_move(std::string_view fishtext, std::string_view selection, std::string_view body_text);

extern const char* const kNotesSeparator;  // 27 hyphen-minus characters
extern const char* const kMovedToNotes;    // the notice after a move

// The page's zoom percentage, kept by the zoom labels; no bounds of its own.
class ZoomPercent {
public:
    int value() const { return value_; }
    // The new percentage of each label; the caller sends it, then stores it.
    int larger() const { return value_ + 10; }
    int smaller() const { return value_ - 10; }
    static int normal() { return 100; }
    void store(int percent) { value_ = percent; }

private:
    int value_ = 100;
};

}  // namespace kcore
