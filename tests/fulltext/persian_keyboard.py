"""Searches typed on the Persian keyboard (Keheh, Persian Yeh) over the demo
medium's own table: the title search and the full-text search in its three
modes find the pages whose text, as the books were written, holds the words."""
import os
import sys

import xvfb
from xvfb import check, wait_for

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402

# Contents page (library_layout.h).
TITLE_BOX = (890, 113)
TITLE_START = (740, 113)

# (option button or None for the free mode, query as typed)
FULLTEXT = [
    (None, "که"),
    (None, "ملک"),
    (1, "که"),
    (1, "ملک"),
    (2, "که"),
    (2, "یک روز"),
]
TITLES = ["کتاب", "یک"]


def demo_entries():
    """The demo books' entries in the table's record order, as (name, page
    text) in the authors' UTF-8: the book, its pages and chapters in file
    order, page lines trimmed and joined, trailing blank lines dropped."""
    folder = os.path.join(xvfb.source_dir(), "demo", "books")
    out = []
    for n in range(1, 19):
        page = None
        with open(os.path.join(folder, "book%02d.txt" % n), encoding="utf-8-sig") as f:
            for line in f.read().split("\n"):
                line = line.rstrip("\r")
                if len(line) >= 2 and line[1] == " " and line[0] in "#=-^@":
                    value = line[2:].strip(" \t\r")
                    if line[0] in "#=":
                        page = None
                        out.append([value, []])
                    elif line[0] == "-":
                        page = [value, []]
                        out.append(page)
                    continue
                if page is not None and (page[1] or line.strip(" \t\r")):
                    page[1].append(line.strip(" \t\r"))
    return [(name, "\n".join(lines).rstrip("\n ")) for name, lines in out]


def expected_hits(entries, option, query):
    words = query.split()
    def hit(text):
        if option == 2:
            return query in text
        if option == 1:
            return all(w in text for w in words)
        return all(" " + w + " " in text for w in words)
    return [r for r, (_, text) in enumerate(entries, 1) if hit(text)]


def title_hits(entries, query):
    return [r for r, (name, _) in enumerate(entries, 1) if query in name]


def title_search(s, query, want):
    """Enter starts after node 1; the search button steps to the next hit.
    A page other than the expected one means xdotool garbled the query:
    type it again."""
    for attempt in range(3):
        n = len(s.lines("library page "))
        s.click(TITLE_BOX)
        s.d.key("ctrl+a", "BackSpace")
        s.d.type(query)
        s.d.key("Return")
        try:
            line = s.wait_count("library page ", n + 1, timeout=15)
        except xvfb.TestFailure:
            line = None
        if line == f"library page {want[0]}":
            break
        check(attempt < 2, f"title search {query!r}: {line}, want record {want[0]}")
    n = len(s.lines("library page "))
    s.click(TITLE_START)
    line = s.wait_count("library page ", n + 1, timeout=30)
    check(line == f"library page {want[1]}", f"title search {query!r} again: {line}, want record {want[1]}")


def test_demo_searches(d):
    entries = demo_entries()
    s = common.Screen(d, demo_table=True)
    s.wait("library page 1")
    for query in TITLES:
        want = [r for r in title_hits(entries, query) if r >= 2]
        check(len(want) >= 2, f"the demo has two titles with {query!r} after the first node")
        title_search(s, query, want)

    chosen = "none yet"  # the search page is shown by the first search
    for option, query in FULLTEXT:
        want = expected_hits(entries, option, query)
        check(want, f"the demo books hold {query!r} (mode {option})")
        line = s.search(query, option) if option != chosen else s.search_again(query)
        chosen = option
        got = [int(l.split()[2]) for l in s.lines_of_search("fulltext result ")]
        check(line.startswith(f"fulltext search {len(want)} done"), f"{query!r} mode {option}: {line}")
        check(got == want, f"{query!r} mode {option}: results {got}, want {want}")
        if option == 1 and query == "ملک":
            # The result page marks the word the Persian keyboard typed.
            s.click(common.RESULT_ROW1)
            s.wait(f"result page {want[0]} ")
            shot = os.path.join(d.tmp, "persian_result.png")
            wait_for(lambda: s.yellow_in_browser(d.screenshot(shot)) > 20, 30, what="the highlighted word")
            d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "persian_keyboard_result.png"))
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def main():
    with xvfb.Display() as d:
        test_demo_searches(d)
    print("test_demo_searches ok")


if __name__ == "__main__":
    main()
