"""The page tools on a page whose own script never lets go (the browser then
answers nothing): every step that waits on the page gives up after a bounded
time, logs the failure and leaves the screen usable; Alt+F4 and the window
system's close request end the program even during such a wait."""
import importlib.util
import os
import sys
import time

import xvfb
from xvfb import check, wait_for

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402
import fixture  # noqa: E402


def _mainform_helpers():
    """The main-form tests' helpers (their module is also named common)."""
    path = os.path.join(os.path.dirname(__file__), "..", "mainform", "common.py")
    found = importlib.util.spec_from_file_location("mainform_common", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


mainform = _mainform_helpers()

FOREVER = "for(;;){}"
ENTRIES = common.busy_book(FOREVER)

# Each tool that waits on the page: where it is, what it traces when it
# starts and when it gives up, and the routine its failure is logged for.
TOOLS = [
    ("print preview", common.PRINTER, "print preview", "print preview failed", "PRINTER"),
    ("move to notes", common.SAVE, "move to notes", "move to notes failed", "SAVE"),
    ("enlarged view", common.MAX_PAGE, "enlarged view", "enlarged view not opened", "MAXPAGE"),
]


def test_each_tool_gives_up(d):
    s = common.Screen(d, entries=ENTRIES)
    s.wait("library page 1")
    s.wait_page_drawn()
    for n, (what, point, _, failed, routine) in enumerate(TOOLS, start=1):
        s.click(point)
        s.wait(failed, timeout=90)
        log = common.error_log(s)
        check(len(log) == n and f"P: {routine:>8} E:  1098 " in log[-1], f"{what}: error log {log}")
    check(not s.lines("notes "), f"the notes changed: {s.lines('notes ')}")
    check(not s.lines("print preview closed") and not s.lines("enlarged view open "), f"{s.trace()}")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_busy_page_tools.png"))
    check(not d.find_windows("Print"), "a preview window is open")
    # The screen is still at the user's service: the search page, and
    # Escape closes the screen with its close step.
    s.click(common.MENU3)
    s.wait("search page 0 results")
    d.key("Escape")
    s.wait("library closed")
    xvfb.wait_exit(s.proc, 60)


def test_a_page_that_hangs_when_printed(d):
    # The page answers, so the preview opens; its script then holds the page
    # while it prints: the preview gives up and closes.
    s = common.Screen(d, entries=common.busy_book("window.onbeforeprint = function () { for(;;){} }"))
    s.wait("library page 1")
    s.wait_page_drawn()
    s.click(common.PRINTER)
    s.wait("print preview failed", timeout=120)
    log = common.error_log(s)
    check(len(log) == 1 and "P:  PRINTER E:  1098 " in log[0], f"error log: {log}")
    check(not d.find_windows("Print"), "a preview window is open")
    d.key("Escape")
    s.wait("library closed")
    xvfb.wait_exit(s.proc, 60)


def test_print_preview_of_the_enlarged_view(d):
    # The page's script loops for good in the enlarged view's file only (not
    # in the library's own page): the view opens, its print preview gives up.
    s = common.Screen(d, entries=common.busy_book("if (!/main[.]html$/.test(location.pathname)) for(;;){}"))
    s.wait("library page 1")
    s.wait_page_drawn()
    s.click(common.MAX_PAGE)
    s.wait("enlarged view open ")
    s.wait("enlarged view loaded")
    s.wait_page_drawn(common.VIEW_BROWSER)
    s.click(common.VIEW_PRINT_PAGE)
    s.wait("view print preview failed", timeout=90)
    log = common.error_log(s)
    check(len(log) == 1 and "P: PRINTPAGE E:  1098 " in log[0], f"error log: {log}")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_busy_view.png"))
    check(not d.find_windows("Print"), "a preview window is open")
    d.key("Escape")
    s.wait("enlarged view closed")
    d.key("Escape")
    s.wait("library closed")
    xvfb.wait_exit(s.proc, 60)


# A reader from the menu over a medium whose first book opens on a busy
# page; a chapter of that book holds the searched word, the second book's
# page is plain.
NEIGHBOURS = ENTRIES + [(2, 1, "فصل یکم", "این فصل از " + fixture.WORD + " می‌گوید.", "", "", 1),
                        (3, 0, "کتاب دوم", "متن کتاب دوم. " * 40, "", "", 2)]


def open_busy_book(d):
    r = mainform.Reader(d, prepare=lambda cab: fixture.write(cab, NEIGHBOURS))
    win = r.menu()
    r.click(win, mainform.book_button(1))
    r.wait("library page 1")
    common.Screen.in_reader(r, win).wait_page_drawn()  # the page has run into its script
    return r, win


def test_the_menu_after_a_busy_page(d):
    # The busy page holds only its own page: once the screen has closed the
    # menu answers a click, and the library it opens draws its page.
    r, win = open_busy_book(d)
    d.key("Escape")
    r.wait("library closed 1")
    fscommands = len([l for l in r.trace() if l.startswith("fscommand")])
    r.click(win, mainform.book_button(2))
    try:
        wait_for(lambda: len([l for l in r.trace() if l.startswith("fscommand")]) > fscommands, 30,
                 what="the menu's answer to a click")
    except xvfb.TestFailure as e:
        raise xvfb.TestFailure(f"{e}; trace: {r.trace()}")
    r.wait("library page 3")
    s = common.Screen.in_reader(r, win)
    s.wait_page_drawn()
    d.key("Escape")
    r.wait("library closed 3")
    d.key("Escape", win=win)
    r.wait("escape")
    check(r.exit_code(60) == 0, "the reader did not end cleanly")


def test_the_result_page_beside_a_busy_page(d):
    # While the page display is held busy, a hit's result page loads and
    # draws its highlighted text.
    r, win = open_busy_book(d)
    s = common.Screen.in_reader(r, win)
    s.search(fixture.WORD)
    s.click(common.RESULT_ROW1)
    s.wait("result page 2 ")
    shot = os.path.join(d.tmp, "result.png")
    wait_for(lambda: s.yellow_in_browser(d.screenshot(shot)) > 50, 30, what="the result page's highlight")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_result_beside_busy_page.png"))
    d.key("Escape")
    r.wait("library closed")
    d.key("Escape", win=win)
    r.wait("escape")
    check(r.exit_code(60) == 0, "the reader did not end cleanly")


# A book and its chapter. In the first, the book's page holds the page busy
# for good once drawn, and the chapter's is long plain text (more ink); in
# the second the chapter's page is busy and holds the word sought.
BOOK_AND_CHAPTER = [ENTRIES[0], (2, 1, "فصل یکم", "متن فصل یکم، سطری بلند از واژه‌ها. " * 120, "", "", 1)]
BUSY_HIT = [(1, 0, "کتاب نخست", "متن کتاب نخست، سطری بلند از واژه‌ها. " * 120, "", "", 1),
            (2, 1, "فصل یکم", "متن صفحه" + common.busy_script(FOREVER) + " از " + fixture.WORD + " می‌گوید." * 20,
             "", "", 1)]


def test_a_tree_click_after_a_busy_page(d):
    # The page shown holds its page busy for good: the next page from the
    # tree cannot go into it. The page gives way to a new one, which shows
    # the page asked for, and the screen goes on as before.
    s = common.Screen(d, entries=BOOK_AND_CHAPTER)
    s.wait("library page 1")
    s.wait_page_drawn()
    shot = os.path.join(d.tmp, "page.png")
    ink = s.dark_in_browser(d.screenshot(shot))
    d.key("asterisk", "Down")  # the tree has the keyboard: the book opened, its chapter
    s.wait("library page 2")
    wait_for(lambda: s.dark_in_browser(d.screenshot(shot)) > 2 * ink, 30, what="the chapter's page")
    check(s.lines("library page renewed"), f"the page was not renewed: {s.trace()}")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_renewed_page.png"))
    check(not common.error_log(s), f"error log: {common.error_log(s)}")
    # The renewed page is the screen's own: its tools answer.
    s.click(common.SAVE)
    moved = s.wait_count("notes ", 1)
    check("فصل" in moved and "سطر" in moved, f"the moved text: {moved[:80]}")
    d.key("Escape")
    s.wait("library closed")
    xvfb.wait_exit(s.proc, 60)


def test_the_contents_after_a_busy_result_page(d):
    # A hit's result page holds the page busy for good: the contents' page
    # shown again comes through on a new page, without the hit's highlight.
    s = common.Screen(d, entries=BUSY_HIT)
    s.wait("library page 1")
    s.wait_page_drawn()
    s.search(fixture.WORD)
    s.click(common.RESULT_ROW1)
    s.wait("result page 2 ")
    shot = os.path.join(d.tmp, "result.png")
    wait_for(lambda: s.yellow_in_browser(d.screenshot(shot)) > 50, 30, what="the result page's highlight")
    s.click(common.MENU1)
    s.wait_count("library page 1", 2)
    wait_for(lambda: s.yellow_in_browser(d.screenshot(shot)) == 0 and s.dark_in_browser(shot) > 5000, 30,
             what="the book's page without the highlight")
    check(s.lines("library page renewed"), f"the page was not renewed: {s.trace()}")
    d.key("Escape")
    s.wait("library closed")
    xvfb.wait_exit(s.proc, 60)


# How the user ends the program while the page is waited on.
ENDINGS = {
    "Alt+F4": lambda d, win: d.key("alt+F4"),
    "the close request": lambda d, win: mainform.close_request(d, win),
    "Alt+F4 under openbox": lambda d, win: d.key("alt+F4"),
}
CASES = [("print preview", "Alt+F4"), ("move to notes", "the close request"),
         ("enlarged view", "Alt+F4 under openbox"), ("print preview", "Alt+F4 under openbox")]


def test_ending_during_a_wait(case):
    what, ending = case
    _, point, started, failed, _ = next(t for t in TOOLS if t[0] == what)
    with xvfb.Display(wm="openbox" in ending) as d:
        r = mainform.Reader(d, prepare=lambda cab: fixture.write(cab, ENTRIES))
        win = r.menu()
        r.click(win, mainform.book_button(1))
        r.wait("library page 1")
        common.Screen.in_reader(r, win).wait_page_drawn()  # the page has run into its script
        r.click(win, point)
        r.wait(started)
        time.sleep(0.5)
        ENDINGS[ending](d, win)
        try:
            code = r.exit_code(60)
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{what}, {ending}: {e}; trace: {r.trace()}")
        t = r.trace()
        check(code == 0 and t[-1] == "quit_all", f"{what}, {ending}: exit {code}, trace {t}")
        check(failed not in t and not common.error_log(r), f"{what}, {ending}: ended only after the wait: {t}")
        # Nothing came of the tool before the end: the wait was still on.
        after = t[max(i for i, line in enumerate(t) if line.startswith(started)) + 1:]
        check(after == ["quit_all"], f"{what}, {ending}: the tool was done before the end: {after}")


def main():
    only = sys.argv[1:]
    for test in (test_each_tool_gives_up, test_a_page_that_hangs_when_printed, test_print_preview_of_the_enlarged_view,
                 test_the_menu_after_a_busy_page, test_the_result_page_beside_a_busy_page,
                 test_a_tree_click_after_a_busy_page, test_the_contents_after_a_busy_result_page):
        if only and test.__name__ not in only:
            continue
        with xvfb.Display() as d:
            test(d)
        print(test.__name__, "ok")
    for case in CASES:
        name = f"{case[0]}, {case[1]}"
        if only and "test_ending_during_a_wait" not in only and name not in only:
            continue
        test_ending_during_a_wait(case)
        print("test_ending_during_a_wait", name, "ok")


if __name__ == "__main__":
    main()
