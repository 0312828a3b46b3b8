"""The full-text search from the screen: a search with hits, the result page
opened scrolled to its highlighted hit, the result tree's entries, a search
without hits and its message box."""
import os
import sys

import xvfb
from xvfb import check, wait_for

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402
import fixture  # noqa: E402


def test_search_and_result_page(d):
    s = common.Screen(d)
    line = s.search(fixture.WORD, option=1)      # combined
    check(line == "fulltext search 3 done stop 5", f"search: {line}")
    check(s.lines_of_search("fulltext result ") == ["fulltext result 1", "fulltext result 2", "fulltext result 3"],
          f"result nodes: {s.lines_of_search('fulltext result ')}")
    # The first hit: record 1, whose word stands at the end of a long page.
    s.click(common.RESULT_ROW1)
    page = s.wait("result page 1 ")
    path = page.split(" ", 3)[3]
    with open(path, "rb") as f:
        html = f.read().decode("cp1256")
    check('<A name="TOP"> </A>' in html, "the page has its anchor")
    check(html.index('<A name="TOP">') < html.index("yellow"), "the anchor stands before the highlighted word")
    # Scrolled: the highlighted word shows although it lies far below the top.
    shot = os.path.join(d.tmp, "result_page.png")
    wait_for(lambda: s.yellow_in_browser(d.screenshot(shot)) > 20, 30, what="the highlighted hit on screen")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_result_page.png"))
    # A second click writes a new file and erases the old one.
    s.click(common.RESULT_ROW1)
    again = s.wait_count("result page 1 ", 2)
    check(again.split(" ", 3)[3] != path, "a new file for each result page")
    check(not os.path.exists(path), "the previous result page is erased")
    # Back from the contents page, the search page shows the selected result again.
    s.click(common.MENU1)
    s.click(common.MENU3)
    s.wait_count("result page 1 ", 3)
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def test_exact_and_no_hit(d):
    s = common.Screen(d)
    line = s.search("  " + fixture.PHRASE + "  ", option=2)  # exact, blanks around
    check(line.startswith("fulltext search 1 done"), f"exact search: {line}")
    check(s.lines_of_search("fulltext result ") == ["fulltext result 3"], f"{s.lines_of_search('fulltext result ')}")
    # Two levels below its book: the parent, then the book, in red; the phrase marked.
    s.click(common.RESULT_ROW1)
    path = s.wait("result page 3 ").split(" ", 3)[3]
    with open(path, "rb") as f:
        html = f.read().decode("cp1256")
    want = ("<center><b><font color=red>فصل يکم</font></b><center><b><font color=red>کتاب نخست</font></b>"
            "<BR> <font color=Green>صفحه ژرف</font></center><BR><p align=justify>سنگ<A name=\"TOP\"> </A> "
            "<span style=\"background-color: yellow;\"><b>زمرد سبز</b></span> است.</p>\r</body></html>")
    check(html.endswith(want), f"result page: {html[-400:]!r}")
    # Blanks only: the notice, and the result tree emptied; the search page
    # shown again then has an empty page.
    s.click(common.SEARCH_BOX)
    d.key("ctrl+a", "BackSpace")
    d.type("   ")
    d.key("Return")
    s.wait("fulltext empty query")
    n = len(s.lines("search page "))
    s.click(common.MENU1)
    s.click(common.MENU3)
    check(s.wait_count("search page ", n + 1) == "search page 0 results", "the result tree was emptied")
    # No hit: the message box, then an empty page.
    n = len(s.lines("fulltext search "))
    s.click(common.SEARCH_BOX)
    d.key("ctrl+a", "BackSpace")
    d.type("ناپیدا")
    d.key("Return")
    s.wait("fulltext no hit")
    d.screenshot(os.path.join(d.tmp, "no_hit.png"))
    d.key("Return")  # answers the message box
    line = s.wait_count("fulltext search ", n + 1)
    check(line.startswith("fulltext search 0 done"), f"no-hit search: {line}")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def test_cancel_keeps_hits(d):
    # Every page holds the word: Escape, queued right behind the Enter that
    # starts the search, reaches the scan at its first look at the keyboard.
    entries = [(1, 0, "کتاب", "یک واژه", "", "", 1)] + \
              [(n, 1, "صفحه %d" % n, "این صفحه واژه دارد", "", "", 1) for n in range(2, 12001)]
    s = common.Screen(d, entries=entries)
    line = s.search("واژه", option=1)            # the whole search, to have the word in the box
    check(line.startswith("fulltext search 12000 done"), f"the full search: {line}")
    n = len(s.lines("fulltext result "))
    s.click(common.SEARCH_BOX)
    d.xdo("key", "--delay", "0", "End", "Return", "Escape")
    line = s.wait_count("fulltext search ", 2)
    words = line.split()
    check(words[3] == "cancelled", f"the search was not cancelled: {line}")
    hits = int(words[2])
    check(0 < hits < 12000, f"some hits kept: {line}")
    check(len(s.lines("fulltext result ")) - n == hits, "every hit kept has its node")
    check(words[5] == str(hits), f"the table stays on the record where the scan stopped: {line}")
    check(not s.lines("fulltext no hit"), "no message box after a cancel with hits")
    check(not s.lines("library closed"), "Escape cancelled the search, it did not close the screen")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def main():
    for test in (test_search_and_result_page, test_exact_and_no_hit, test_cancel_keeps_hits):
        with xvfb.Display() as d:
            test(d)
        print(test.__name__, "ok")


if __name__ == "__main__":
    main()
