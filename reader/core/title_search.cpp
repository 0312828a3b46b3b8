/*
 * Walks the contents nodes in order from the one after the kept hit, reporting progress through
 * the host's callbacks. Only a hit moves the kept index, so repeating a search steps to the next
 * match.
 */
#include "core/title_search.h"

#include "core/fulltext.h"

namespace kcore {

std::string title_notice_text(TitleNotice notice) {
    switch (notice) {
    case TitleNotice::EmptyQuery:
        return "\xda\xc8\xc7\xd1\xca \xcc\xd3\xca\xcc\xe6 \xce\xc7\xe1\xed \xe3\xed \xc8\xc7\xd4\xcf";
    case TitleNotice::Searching:
        return "\xd3\xed\xd3\xca\xe3 \xcf\xd1 \xcd\xc7\xe1 \xcc\xd3\xca\xcc\xe6 \xe1\xd8\xdd\xc7 \xc8\xd1\xc7\xed "
               "\xe1\xcd\xd9\xc7\xca\xed \xd5\xc8\xd1 \xdf\xe4\xed\xcf";
    case TitleNotice::NotFound:
        return "\xe3\xe6\xd1\xcf\xed \xed\xc7\xdd\xca \xe4\xd4\xcf";
    }
    return {};
}

int TitleSearch::search(std::string_view box_text, int node_count,
                        const std::function<std::string_view(int)>& text, const TitleSearchHost& host) {
    const std::string query = normalise_query(box_text);
    if (query.empty()) {
        host.notice(TitleNotice::EmptyQuery);
        return 0;
    }
    // Past the last node the call returns before any notice or Escape hook.
    if (kept_ + 1 > node_count) return 0;
    host.notice(TitleNotice::Searching);
    host.walk_started();
    int hit = 0;
    for (int i = kept_ + 1; i <= node_count; ++i) {
        if (text(i).find(query) != std::string_view::npos) {
            hit = i;
            break;
        }
        // Asked only after a miss, so a match wins over a cancel on the same node.
        if (host.cancelled()) break;
    }
    // Must come before the NotFound notice, since it removes the notice on show.
    host.walk_ended();
    if (hit == 0) {
        host.notice(TitleNotice::NotFound);
        return 0;
    }
    kept_ = hit;
    return hit;
}

}  // namespace kcore
