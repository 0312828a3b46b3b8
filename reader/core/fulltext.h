#pragma once
// The full-text search of the library screen's search page (`searchmain`),
// without its widgets: the query, the three modes, the scan over the page
// texts of the content table, the result nodes and the progress texts.
//
// Every test is a literal, case-sensitive byte substring test on DSC exactly
// as stored, markup included. The scan reads each page text in place: no
// allocation or copy per record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/substring.h"

namespace kcore {

// The mode, from the value of the option group when the search starts.
enum class SearchMode {
    free = 0,      // every word between blanks
    combined = 1,  // every word anywhere
    exact = 2,     // the whole query as one piece
};
SearchMode search_mode(int option_value);

// The query as both searches normalise it: leading and trailing blanks
// removed, `sp2` applied, every run of blanks reduced to one.
std::string normalise_query(std::string_view box_text);

// The words of a normalised query, in order: one more than the blanks it has.
std::vector<std::string> query_words(std::string_view normalised);

// What a search keeps for its result pages.
struct FullTextQuery {
    SearchMode mode = SearchMode::free;
    std::string phrase;              // the whole normalised query
    std::vector<std::string> words;  // WORD_HTML
    std::string anchor_term;         // " w " (free), "w" (combined), phrase (exact)
};
// `normalised` must not be empty.
FullTextQuery make_fulltext_query(std::string_view normalised, int option_value);

// The match condition of a query, prepared once for the whole scan.
class FullTextMatcher {
public:
    explicit FullTextMatcher(const FullTextQuery& query);
    bool matches(std::string_view dsc) const;

private:
    std::vector<SubstringFinder> needles_;  // all must occur; rarest first
};

// Why a page text could not be read.
struct PageFailure {
    int error_number = 0;  // run-time error number
    std::string message;
};

// The content table as the scan sees it: records numbered from 1.
class FullTextSource {
public:
    virtual ~FullTextSource() = default;
    virtual std::uint32_t record_count() const = 0;
    // DSC of the record as stored; valid until the next call. A record whose
    // page text cannot be read gives an empty text, and failure() says why.
    virtual std::string_view dsc(std::uint32_t recno) = 0;
    // Why the text dsc() gave last could not be read; null when it was read.
    virtual const PageFailure* failure() const { return nullptr; }
};

// The screen's side of the scan. Every member may be empty.
struct FullTextScanHooks {
    // The progress window: percentage and status text, to be painted. Called
    // at a hit whose percentage differs from the one shown last.
    std::function<void(int percent, const std::string& status)> progress;
    // The status text alone, at every other hit: the window's text follows
    // each hit, and is painted with the next change of percentage.
    std::function<void(const std::string& status)> status;
    // Add the result node of a hit (the hit count already counts it).
    std::function<void(std::uint32_t recno)> hit;
    // Let the user interface take Escape; called every few megabytes, and
    // once more at the end of a scan that ran to the end of the table.
    std::function<void()> poll;
    // The cancel flag `addam`.
    std::function<bool()> cancelled;
    // A record whose page text cannot be read, when the scan reaches it (the
    // scan goes on with the next record unless the flag is raised).
    std::function<void(std::uint32_t recno, const PageFailure& why)> unreadable;
};

struct FullTextScanResult {
    std::uint32_t hits = 0;         // javab
    std::uint32_t stop_record = 1;  // where the table's current record is left
    bool cancelled = false;
};

FullTextScanResult fulltext_scan(FullTextSource& source, const FullTextMatcher& matcher,
                                 const FullTextScanHooks& hooks);

// Percentage of the progress window at record `recno` of `count`.
int progress_percent(std::uint32_t recno, std::uint32_t count);
// Status text of the progress window: the count, then " :تعداد جواب ".
std::string progress_status(std::uint32_t count_before_hit);

// Texts of the search, windows-1256.
extern const char* const kSearchProgressTitle;  // " سيستم در حال جستجو "
extern const char* const kSearchCancelled;      // "انصراف"
extern const char* const kSearchFinished;       // "اتمام"
extern const char* const kSearchEmptyQuery;     // "عبارت جستجو خالي مي باشد"
extern const char* const kSearchNoHit;          // "هيچ موردي يافت نشد"
extern const char* const kSearchCaption;        // "جستجو"

// One node of the result tree.
struct ResultNode {
    std::string key;   // CODE in six places with zeros, then "_"
    std::string text;  // NAME without leading and trailing blanks
    std::string image = "pen";
    std::string selected_image = "pencil";
    std::string tag;   // record number
};
ResultNode result_node(std::int64_t code, std::string_view name, std::uint32_t recno);

}  // namespace kcore
