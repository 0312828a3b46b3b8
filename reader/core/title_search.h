#pragma once
// The title search of the contents page: the walk over the contents tree's
// nodes from the node after the kept hit index, without wrap-around.
#include <functional>
#include <string>
#include <string_view>

namespace kcore {

enum class TitleNotice {
    EmptyQuery,  // "عبارت جستجو خالي مي باشد"
    Searching,   // "سيستم در حال جستجو لطفا براي لحظاتي صبر كنيد"
    NotFound,    // "موردي يافت نشد"
};

// The notice texts, windows-1256.
std::string title_notice_text(TitleNotice notice);

// What the walk needs from the screen.
struct TitleSearchHost {
    std::function<void(TitleNotice)> notice;    // shows a transient notice
    std::function<void()> walk_started;          // clears the cancel flag, hooks Escape
    std::function<void()> walk_ended;            // unhooks Escape, removes the notice
    std::function<bool()> cancelled;             // polled after each node that does not match
};

class TitleSearch {
public:
    // The kept hit index: 0 on a fresh screen.
    int kept() const { return kept_; }
    // Enter in the query box: the search goes on from node 2.
    void enter() { kept_ = 1; }

    // Runs `search`: `text(i)` is the text of node i (1..node_count). Returns
    // the hit's node index (now kept), or 0 when nothing was found.
    int search(std::string_view box_text, int node_count, const std::function<std::string_view(int)>& text,
               const TitleSearchHost& host);

private:
    int kept_ = 0;
};

}  // namespace kcore
