"""The library screen under Xvfb: open a book, see its first entry under the
generated style sheet, move in the tree, search titles, close with Escape and
find the record number in lastbook.rec."""
import os
import subprocess
import sys

import xvfb
from xvfb import check, wait_for, wait_trace, read_trace, wait_exit

sys.path.insert(0, os.path.dirname(__file__))
import fixture  # noqa: E402

# Screen coordinates of the main window's content (library_layout.h).
BROWSER_POINT = (360, 500)      # inside WebBrowser, below the text
SEARCH_BOX = (890, 113)         # Search_var
START_SEACH = (740, 113)        # the search button on Page1
PAGE_BACKGROUND = (231, 232, 234)  # settings line 6, the default


def pixel(d, x, y):
    """The screen's colour at (x, y)."""
    r = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                       env=d.env(), capture_output=True, timeout=60)
    return tuple(r.stdout[:3])


def driver():
    return os.path.join(xvfb.build_dir(), "bin", "library_driver")


class Screen:
    def __init__(self, d, booklink, table=True):
        self.d = d
        self.cab = xvfb.medium_copy(d.tmp)
        if table:
            fixture.write(self.cab)
        else:
            for name in os.listdir(os.path.join(self.cab, "data")):
                if name.lower().startswith("list."):
                    os.remove(os.path.join(self.cab, "data", name))
        self.trace_file = os.path.join(d.tmp, "trace-%s.txt" % booklink)
        self.proc = d.popen([driver(), booklink], cwd=self.cab,
                            env={"KESTORIN_TRACE": self.trace_file, "TMPDIR": d.tmp})

    def wait(self, prefix, timeout=60):
        try:
            return wait_trace(self.trace_file, prefix, timeout)
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{e}; trace: {read_trace(self.trace_file)}")

    def pages(self):
        return [l for l in read_trace(self.trace_file) if l.startswith("library page ")]

    def wait_page(self, record, count):
        """Waits for the count-th page display, which must show `record`."""
        wait_for(lambda: len(self.pages()) >= count, 30, what=f"page display {count}")
        check(self.pages()[count - 1] == f"library page {record}",
              f"page display {count} shows {self.pages()[count - 1]}, expected record {record}")

    def window(self):
        return self.d.wait_window("Kestorin")


def test_open_search_and_close(d):
    s = Screen(d, "menu2")
    s.wait("library built 8 nodes, 2 failed")
    # The chosen book's first entry (record 3) is shown.
    s.wait_page(3, 1)
    # The load step left data alone in the search path.
    line = s.wait("search path ")
    check(line == "search path data", f"search path after the load step: {line!r}")
    # The two entries without a node were logged, one line each.
    with open(os.path.join(s.cab, "FONT", "ERROR.MSG"), "rb") as f:
        log = [l for l in f.read().split(b"\r\n") if l]
    check(len(log) == 2 and all(b" E:  1429 M: " in l for l in log), f"error log: {log}")
    check(b"record 6," in log[0] and b"record 7," in log[1], f"error log names the records: {log}")
    win = s.window()
    # The page is in, styled by html/main.css (its background colour).
    wait_for(lambda: pixel(d, *BROWSER_POINT) == PAGE_BACKGROUND, 30,
             what=f"page background {PAGE_BACKGROUND} (got {pixel(d, *BROWSER_POINT)})")
    d.screenshot(os.path.join(d.tmp, "library.png"))
    # Title search: Enter starts after node 1, the search button goes on.
    # (xdotool remaps letters outside the keyboard map on the fly and can
    # lose one on a busy machine: type again then.)
    for attempt in range(3):
        d.click(win, *SEARCH_BOX)
        d.key("ctrl+a", "BackSpace")
        d.type("غزل")
        d.key("Return")
        try:
            wait_for(lambda: len(s.pages()) >= 2, 15, what="the first hit")
            break
        except xvfb.TestFailure:
            if attempt == 2:
                raise
    s.wait_page(4, 2)
    d.click(win, *START_SEACH)
    s.wait_page(5, 3)
    d.click(win, *START_SEACH)
    s.wait_page(8, 4)        # "غزل سوم", stored after the two lost entries
    d.click(win, *START_SEACH)
    s.wait("notice ")         # no further match: the not-found notice
    check(len(s.pages()) == 4, f"a page was shown without a hit: {s.pages()}")
    d.key("Escape")  # closes the screen from the search box too
    rc = wait_exit(s.proc, 30)
    check(rc == 0, f"driver ended with {rc}")
    with open(os.path.join(s.cab, "lastbook.rec"), "rb") as f:
        check(f.read() == b"8", "lastbook.rec should hold the record shown last")


def test_no_entry_and_escape(d):
    s = Screen(d, "menu9")
    s.wait("library built")
    s.wait_page(1, 1)  # no entry of book 9: node 1
    win = s.window()
    d.key("Down", win=win)
    s.wait_page(3, 2)  # the next visible node: book 2 (record 3)
    d.click(win, *BROWSER_POINT)  # Escape in the page closes the screen too
    d.key("Escape")
    wait_exit(s.proc, 30)
    with open(os.path.join(s.cab, "lastbook.rec"), "rb") as f:
        check(f.read() == b"3", "lastbook.rec should hold 3")


def test_missing_table(d):
    s = Screen(d, "menu1", table=False)
    s.wait("library built 0 nodes")
    with open(os.path.join(s.cab, "FONT", "ERROR.MSG"), "rb") as f:
        log = f.read()
    check(b" E:     1 M: " in log and b"list" in log, f"error log: {log!r}")
    check(not s.pages(), "an empty tree shows no page")
    win = s.window()
    d.key("Escape", win=win)
    wait_exit(s.proc, 30)
    with open(os.path.join(s.cab, "lastbook.rec"), "rb") as f:
        check(f.read() == b"1", "lastbook.rec should hold 1")


def main():
    for test in (test_open_search_and_close, test_no_entry_and_escape, test_missing_table):
        with xvfb.Display() as d:
            test(d)
        print(test.__name__, "ok")


if __name__ == "__main__":
    main()
