/*
 * Turns the text of a search box into byte needles and looks for them in the records of a source,
 * from 1 upwards. The text goes through normalise_query and make_fulltext_query into a
 * FullTextMatcher, which the scan only reads. fulltext_scan keeps its counters in locals and
 * speaks to the screen through hooks alone, so hits, progress and the cancel flag pass through the
 * caller. An empty normalised query has to be turned away before make_fulltext_query.
 */
#include "core/fulltext.h"

#include <algorithm>

#include "core/text.h"

namespace kcore {

const char* const kSearchProgressTitle =
    "\x20\xD3\xED\xD3\xCA\xE3\x20\xCF\xD1\x20\xCD\xC7\xE1\x20\xCC\xD3\xCA\xCC\xE6\x20";
const char* const kSearchCancelled = "\xC7\xE4\xD5\xD1\xC7\xDD";
const char* const kSearchFinished = "\xC7\xCA\xE3\xC7\xE3";
const char* const kSearchEmptyQuery =
    "\xDA\xC8\xC7\xD1\xCA\x20\xCC\xD3\xCA\xCC\xE6\x20\xCE\xC7\xE1\xED\x20\xE3\xED\x20\xC8\xC7\xD4\xCF";
const char* const kSearchNoHit = "\xE5\xED\x8D\x20\xE3\xE6\xD1\xCF\xED\x20\xED\xC7\xDD\xCA\x20\xE4\xD4\xCF";
const char* const kSearchCaption = "\xCC\xD3\xCA\xCC\xE6";

namespace {
const char* const kStatusSuffix = "\x20\x3A\xCA\xDA\xCF\xC7\xCF\x20\xCC\xE6\xC7\xC8\x20";

// The user interface is given a chance to take Escape after this many bytes
// of page text (or this many records, for tables of tiny pages).
constexpr std::size_t kPollBytes = 4u << 20;
constexpr std::uint32_t kPollRecords = 4096;
}  // namespace

// A value other than 1 or 2, negative ones included, means free, so no option value is refused.
SearchMode search_mode(int option_value) {
    switch (option_value) {
    case 1: return SearchMode::combined;
    case 2: return SearchMode::exact;
    default: return SearchMode::free;
    }
}

// Trimming comes before sp2 and the reduction of runs after it: "  a    b " is cut to "a    b" and
// ends as "a b". A box with nothing but blanks gives an empty string.
std::string normalise_query(std::string_view box_text) {
    const std::size_t first = box_text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = box_text.find_last_not_of(' ');
    const std::string mapped = sp2(std::string(box_text.substr(first, last - first + 1)));
    std::string out;
    out.reserve(mapped.size());
    for (char c : mapped)
        if (c != ' ' || out.empty() || out.back() != ' ') out.push_back(c);
    return out;
}

std::vector<std::string> query_words(std::string_view normalised) {
    // One word more than the blanks counted: a normalised query has single
    // blanks and none at its ends, so splitting at each blank gives them all.
    const int blanks = TADAD_(" ", normalised);
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(blanks) + 1);
    std::size_t start = 0;
    // The count must agree with what find sees: a find that failed would give npos, and at + 1
    // would wrap start round to 0. For "a b c" the two rounds cut "a" and "b", and "c" is left for
    // the last step.
    for (int i = 0; i < blanks; ++i) {
        const std::size_t at = normalised.find(' ', start);
        words.emplace_back(normalised.substr(start, at - start));
        start = at + 1;
    }
    words.emplace_back(normalised.substr(start));
    return words;
}

FullTextQuery make_fulltext_query(std::string_view normalised, int option_value) {
    FullTextQuery q;
    q.mode = search_mode(option_value);
    q.phrase = std::string(normalised);
    q.words = query_words(normalised);
    switch (q.mode) {
    case SearchMode::free: q.anchor_term = " " + q.words.front() + " "; break;
    case SearchMode::combined: q.anchor_term = q.words.front(); break;
    case SearchMode::exact: q.anchor_term = q.phrase; break;
    }
    return q;
}

FullTextMatcher::FullTextMatcher(const FullTextQuery& query) {
    if (query.mode == SearchMode::exact) {
        needles_.emplace_back(query.phrase);
        return;
    }
    for (const std::string& w : query.words) {
        std::string needle = query.mode == SearchMode::free ? " " + w + " " : w;
        // A repeated word would only test a page again for the same bytes: "a b a" leaves two
        // needles.
        const bool seen = std::any_of(needles_.begin(), needles_.end(),
                                      [&](const SubstringFinder& f) { return f.needle() == needle; });
        if (!seen) needles_.emplace_back(std::move(needle));
    }
    // All must occur, in any order: the rarest first rejects most pages soonest.
    std::stable_sort(needles_.begin(), needles_.end(), [](const SubstringFinder& a, const SubstringFinder& b) {
        return a.rarity() < b.rarity();
    });
}

bool FullTextMatcher::matches(std::string_view dsc) const {
    for (const SubstringFinder& f : needles_)
        if (!f.contains(dsc)) return false;
    return true;
}

int progress_percent(std::uint32_t recno, std::uint32_t count) {
    if (count == 0) return 100;
    // The product needs 64 bits: 4000000000 * 100 does not fit in 32. The division rounds down, so
    // 99999 of 100000 is 99.
    const std::uint64_t p = static_cast<std::uint64_t>(recno) * 100 / count;
    return static_cast<int>(std::min<std::uint64_t>(p, 100));
}

std::string progress_status(std::uint32_t count_before_hit) {
    return std::to_string(count_before_hit) + kStatusSuffix;
}

FullTextScanResult fulltext_scan(FullTextSource& source, const FullTextMatcher& matcher,
                                 const FullTextScanHooks& hooks) {
    FullTextScanResult r;
    const std::uint32_t count = source.record_count();
    auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    // No percentage equals -1, so the first hit goes to the progress hook even at 0 %.
    int shown_percent = -1;
    std::size_t bytes_since_poll = 0;
    std::uint32_t records_since_poll = 0;
    std::uint32_t recno = 1;
    for (; recno <= count; ++recno) {
        const std::string_view dsc = source.dsc(recno);
        // failure() speaks of the last dsc() call, so it is asked before the next one. Unless the
        // flag is raised, the record goes on to the match with its empty text, which holds no
        // needle.
        if (const PageFailure* why = source.failure()) {
            if (hooks.unreadable) hooks.unreadable(recno, *why);
            if (cancelled()) break;
        }
        if (matcher.matches(dsc)) {
            const int percent = progress_percent(recno, count);
            if (percent != shown_percent) {
                if (hooks.progress) hooks.progress(percent, progress_status(r.hits));
                shown_percent = percent;
            } else if (hooks.status) {
                hooks.status(progress_status(r.hits));
            }
            ++r.hits;
            if (hooks.hit) hooks.hit(recno);
            if (cancelled()) break;
        }
        bytes_since_poll += dsc.size();
        if (++records_since_poll >= kPollRecords || bytes_since_poll >= kPollBytes) {
            records_since_poll = 0;
            bytes_since_poll = 0;
            if (hooks.poll) hooks.poll();
            // Escape between two hits ends the scan on the record it reached.
            if (cancelled()) break;
        }
    }
    // An Escape pressed during a scan shorter than one poll interval is
    // still the scan's: it is let in before the scan ends.
    if (recno > count && !cancelled() && hooks.poll) hooks.poll();
    // A full run leaves count + 1 here, which is 1 for an empty table; a break leaves the record
    // it happened on.
    r.stop_record = recno;
    // Asked again because the last poll may have raised the flag: the scan is then cancelled
    // although every record was read.
    r.cancelled = cancelled();
    return r;
}

ResultNode result_node(std::int64_t code, std::string_view name, std::uint32_t recno) {
    ResultNode n;
    // The blanks s_p pads with become zeros, so 42 gives "000042_".
    std::string key = s_p(code, 6);
    std::replace(key.begin(), key.end(), ' ', '0');
    n.key = key + "_";
    n.text = trim_blanks(name);
    n.tag = std::to_string(recno);
    return n;
}

}  // namespace kcore
