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


def test_input_during_the_search(d):
    # A short table: an Escape right behind the Enter cancels the search
    # (the scan is over before it would look at the keyboard on its own).
    s = common.Screen(d)
    s.search(fixture.WORD, option=1)
    s.click(common.SEARCH_BOX)
    d.xdo("key", "--delay", "0", "End", "Return", "Escape")
    line = s.wait_count("fulltext search ", 2)
    check(line == "fulltext search 3 cancelled stop 5", f"the short search was not cancelled: {line}")
    check(not s.lines("library closed"), "the Escape closed the screen")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)

    # A long one: letters and an Enter typed while it runs wait until it has
    # ended, then reach the box and start the next search.
    entries = [(1, 0, "کتاب", "یک واژه", "", "", 1)] + \
              [(n, 1, "صفحه %d" % n, "این صفحه واژه دارد", "", "", 1) for n in range(2, 12001)]
    s = common.Screen(d, entries=entries)
    s.search("واژه", option=1)
    s.click(common.SEARCH_BOX)
    d.xdo("key", "--delay", "0", "End", "Return", "x", "y", "Return")
    query = s.wait_count("fulltext query ", 3)
    check(query == "fulltext query واژهxy", f"the input typed during the search was lost: {s.lines('fulltext query ')}")
    check(s.lines("fulltext search ")[1].startswith("fulltext search 12000 done"), f"{s.lines('fulltext search ')}")
    s.wait("fulltext no hit")
    d.key("Return")  # answers the message box
    s.wait_count("fulltext search ", 3)
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def test_repeated_letters(d):
    # Each single "b" also marks the b's of the marking made before it: the
    # page of sixteen would be gigabytes. It is refused as no memory, the
    # user goes on (Yes), and the screen stays as it was.
    s = common.Screen(d, entries=[(1, 0, "کتاب", "a b c", "", "", 1), (2, 1, "فصل", "بی", "", "", 1)])
    s.wait("library page 1")
    line = s.search(" ".join(["b"] * 16), option=1)
    check(line.startswith("fulltext search 1 done"), f"search: {line}")
    s.click(common.RESULT_ROW1)
    wait_for(lambda: any(" E:    43 " in l for l in common.error_log(s)), 30, what="the no-memory line in the log")
    box = d.wait_window("خطا", timeout=30)
    d.key("Tab", "space", win=box)  # from No, the default, to Yes
    s.wait("result page 1 not built")
    check(s.proc.poll() is None, "the reader ended")
    log = common.error_log(s)
    check(len(log) == 1 and "MAIN_LIB" in log[0], f"error log: {log}")
    check(not any(l.startswith("result page 1 /") for l in s.trace()), "a result page was written")
    # Returns to the search page do not build the refused page again (nor
    # ask again); a click on the result does, once.
    for returns in (1, 2):
        n = len(s.lines("search page "))
        s.click(common.MENU1)
        s.click(common.MENU3)
        s.wait_count("search page ", n + 1)
        wait_for(lambda: len(s.lines("result page 1 refused at its click")) >= returns or len(common.error_log(s)) > 1,
                 30, what="the return to the search page")
        check(len(common.error_log(s)) == 1, f"asked again on return {returns}: {common.error_log(s)}")
    check(not d.find_windows("خطا"), "a question box is up after the returns")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_refused_return.png"))
    s.click(common.RESULT_ROW1)
    wait_for(lambda: len(common.error_log(s)) == 2, 30, what="the second no-memory line")
    box = d.wait_window("خطا", timeout=30)
    d.key("Tab", "space", win=box)
    s.wait_count("result page 1 not built", 2)
    check(len(common.error_log(s)) == 2 and s.proc.poll() is None, f"error log: {common.error_log(s)}")
    # The screen goes on: a search that stays under the bound shows its page.
    s.search_again("b c")
    s.click(common.RESULT_ROW1)
    page = s.wait("result page 1 /").split(" ", 3)[3]
    with open(page, "rb") as f:
        html = f.read().decode("cp1256")
    body = 'a<A name="TOP"> </A> b c'
    for w in ("b", "c"):  # c also inside the marking of b
        body = body.replace(w, '<span style="background-color: yellow;"><b>%s</b></span>' % w)
    check(("<p align=justify>" + body + "</p>") in html, f"the page of b c: {html[-400:]}")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def damage_memo_pointer(cab, record, field="DSC"):
    """Points the memo field of `record` past the end of the memo file."""
    import struct
    path = os.path.join(cab, "data", "list.dbf")
    with open(path, "r+b") as f:
        head = f.read(32)
        header_length, record_length = struct.unpack("<HH", head[8:12])
        at = None
        while True:
            desc = f.read(32)
            if desc[:1] == b"\r":
                break
            if desc[:11].rstrip(b"\0").decode() == field:
                at = struct.unpack("<I", desc[12:16])[0]
                break
        check(at is not None, f"no field {field}")
        f.seek(header_length + (record - 1) * record_length + at)
        f.write(struct.pack("<I", 0x7FFFFFFF))


def test_unreadable_page_text(d):
    cab = xvfb.medium_copy(d.tmp)
    fixture.write(cab)
    damage_memo_pointer(cab, 2)
    s = common.Screen(d, cab=cab)
    s.wait("library page 1")
    line = s.search(fixture.WORD, option=1)
    check(line == "fulltext search 2 done stop 5", f"the search goes on past the damaged page: {line}")
    check(s.lines("fulltext unreadable ") == ["fulltext unreadable 2"], f"{s.lines('fulltext unreadable ')}")
    log = common.error_log(s)
    check(len(log) == 1 and "SEARCHMAIN" in log[0] and "record 2" in log[0], f"error log: {log}")
    # Pages shown afterwards are not blamed for it.
    s.click(common.RESULT_ROW1)
    s.wait("result page 1 /")
    s.click(common.MENU1)
    s.wait_count("library page 1", 2)
    check(common.error_log(s) == log, f"later lines: {common.error_log(s)[1:]}")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def main():
    tests = (test_search_and_result_page, test_exact_and_no_hit, test_cancel_keeps_hits, test_input_during_the_search,
             test_repeated_letters, test_unreadable_page_text)
    only = sys.argv[1:]
    for test in tests:
        if only and test.__name__ not in only:
            continue
        with xvfb.Display() as d:
            test(d)
        print(test.__name__, "ok")


if __name__ == "__main__":
    main()
