"""The library screen's test entry over a private install folder holding the
full-text fixture, with the places of the search page and the tools."""
import os

import xvfb
from xvfb import check, wait_for, wait_trace, read_trace

import fixture

# Screen coordinates (library_layout.h, library_search_layout.h).
MENU1 = (952, 44)
MENU3 = (838, 44)
SAVE = (612, 44)
PRINTER = (384, 44)
SEARCH_BOX = (889, 113)
START_SEACH = (740, 113)
OPTION1 = (991, 152)
OPTION2 = (891, 152)
RESULT_ROW1 = (950, 186)
ZOOM_OUT = (670, 726)
MAX_PAGE = (620, 726)
ZOOM_NORMAL = (570, 726)
ZOOM_IN = (520, 726)
BROWSER = (20, 96, 680, 598)     # x, y, width, height
# The enlarged view (show_html_layout.h)
VIEW_ZOOM_OUT = (982, 34)
VIEW_ZOOM_NORMAL = (932, 34)
VIEW_ZOOM_IN = (882, 34)
VIEW_PRINT_PAGE = (832, 34)
VIEW_EXIT = (44, 34)
VIEW_BROWSER = (20, 66, 984, 686)


def busy_script(script):
    """A picture whose failed load runs `script` in the page only once the
    page's first frame with its text has been drawn: a test that has seen the
    text on the screen knows the script runs before its next click reaches
    the page. (Run at once, the script may come after a tool's question to
    the page when the machine is busy, and the page answers it.)"""
    return ('<img src=x onerror="requestAnimationFrame(function () { setTimeout(function () { %s }, 0) })">'
            % script)


def busy_book(script):
    """The entries of one book whose page runs `script` (as busy_script) once
    its text is drawn."""
    return [(1, 0, "کتاب نخست", "متن صفحه" + busy_script(script) + " با چند واژه در آن." * 40, "", "", 1)]


def error_log(run):
    """The lines of FONT\\ERROR.MSG in the install folder of `run` (a Screen
    or a reader run)."""
    path = os.path.join(run.cab, "FONT", "ERROR.MSG")
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        return f.read().decode("cp1256", errors="replace").split("\r\n")[:-1]


def driver():
    return os.path.join(xvfb.build_dir(), "bin", "library_driver")


def box_query(text):
    """The query as the reader traces it: blanks reduced, and the Persian
    keyboard's Keheh and Yeh (and Alef Maksura) as the Kaf and Yeh it seeks."""
    return " ".join(text.split()).replace("\u06a9", "\u0643").replace("\u06cc", "\u064a").replace(
        "\u0649", "\u064a")


class Screen:
    origin = (0, 0)  # where the screen's window lies on the display

    def __init__(self, d, booklink="menu1", entries=None, demo_table=False, prepare=None, cab=None):
        """Over the full-text fixture, or `entries`, or with demo_table the
        demo medium's own table, or in `cab`, an install folder made by the
        test; `prepare`(install folder) runs before the start."""
        self.d = d
        if cab:
            self.cab = cab
        else:
            self.cab = xvfb.medium_copy(d.tmp)
            if not demo_table:
                fixture.write(self.cab, entries or fixture.ENTRIES)
        if prepare:
            prepare(self.cab)
        self.tmp = os.path.join(d.tmp, "tmp")
        os.makedirs(self.tmp, exist_ok=True)
        # A trace of its own for each run on the display.
        runs = getattr(d, "screen_runs", 0) + 1
        d.screen_runs = runs
        self.trace_file = os.path.join(d.tmp, "trace.txt" if runs == 1 else f"trace{runs}.txt")
        self.proc = d.popen([driver(), booklink], cwd=self.cab,
                            env={"KESTORIN_TRACE": self.trace_file, "TMPDIR": self.tmp})
        self.last_point = None
        self.attempt_start = 0
        self.wait("library built")
        self.win = d.wait_window("Kestorin")

    @classmethod
    def in_reader(cls, run, win):
        """The library screen a reader run (the main-form tests' Reader) has
        opened from its menu, in the main window `win`."""
        s = cls.__new__(cls)
        s.d, s.cab, s.proc, s.trace_file, s.win = run.d, run.cab, run.proc, run.trace_file, win
        s.tmp = run.d.tmp
        s.origin = run.d.geometry(win)[:2]
        s.last_point = None
        s.attempt_start = 0
        return s

    def trace(self):
        return read_trace(self.trace_file)

    def wait(self, prefix, timeout=60):
        try:
            return wait_trace(self.trace_file, prefix, timeout)
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{e}; trace: {self.trace()}")

    def lines(self, prefix):
        return [l for l in self.trace() if l.startswith(prefix)]

    def lines_of_search(self, prefix):
        """The lines with prefix traced since the last search_again's typing
        that reached the box (a garbled try before it may have found hits)."""
        return [l for l in self.trace()[self.attempt_start:] if l.startswith(prefix)]

    def wait_count(self, prefix, count, timeout=60):
        try:
            wait_for(lambda: len(self.lines(prefix)) >= count, timeout, what=f"{count} x '{prefix}'")
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{e}; trace: {self.trace()}")
        return self.lines(prefix)[count - 1]

    def click(self, point):
        # xdotool's synchronous mouse move waits (about 15 s) when the pointer
        # is already there: step aside before clicking the same place again.
        if point == self.last_point:
            self.d.move(self.win, point[0], point[1] + 30)
        self.last_point = point
        self.d.click(self.win, *point)

    def search(self, text, option=None):
        """Shows the search page, chooses the mode button and searches with Enter."""
        self.click(MENU3)
        if option == 1:
            self.click(OPTION1)
        elif option == 2:
            self.click(OPTION2)
        return self.search_again(text)

    def search_again(self, text, tries=3):
        """Types `text` into the search box and presses Enter. xdotool may drop
        a Persian letter under load: the reader traces the query it got, and
        a garbled one is typed again."""
        want = box_query(text)
        for _ in range(tries):
            self.attempt_start = len(self.trace())
            n = len(self.lines("fulltext search "))
            q = len(self.lines("fulltext query "))
            nohit = len(self.lines("fulltext no hit"))
            self.click(SEARCH_BOX)
            self.d.key("ctrl+a", "BackSpace")
            self.d.type(text)
            self.d.key("Return")
            got = self.wait_count("fulltext query ", q + 1)[len("fulltext query "):]
            if got == want:
                return self.wait_count("fulltext search ", n + 1)
            if got:  # a search ran on the garbled query: let it end
                wait_for(lambda: len(self.lines("fulltext search ")) > n or
                         len(self.lines("fulltext no hit")) > nohit, 30, what="the garbled search to end")
                if len(self.lines("fulltext search ")) == n:
                    self.d.key("Return")  # answers its message box
                self.wait_count("fulltext search ", n + 1)
        raise xvfb.TestFailure(f"the query {want!r} did not reach the box: {self.trace()}")

    def wait_page_drawn(self, area=BROWSER):
        """Waits until the browser in `area` (the screen's, or the enlarged
        view's VIEW_BROWSER) shows the page's text (it loads and fills in
        after the page display has asked for it)."""
        shot = os.path.join(self.d.tmp, "drawn.png")
        wait_for(lambda: self.dark_in_browser(self.d.screenshot(shot), area) > 500, 30,
                 what="the page's text on screen")

    def dark_in_browser(self, shot, area=BROWSER):
        from PIL import Image
        img = Image.open(shot).convert("RGB")
        x, y, w, h = area
        x, y = x + self.origin[0], y + self.origin[1]
        crop = img.crop((x, y, x + w, y + h))
        return sum(1 for p in crop.getdata() if p[0] < 60 and p[1] < 60 and p[2] < 60)

    def yellow_in_browser(self, shot):
        """Whether the screenshot shows highlighted (yellow) text in the browser."""
        from PIL import Image
        img = Image.open(shot).convert("RGB")
        x, y, w, h = BROWSER
        x, y = x + self.origin[0], y + self.origin[1]
        crop = img.crop((x, y, x + w, y + h))
        return sum(1 for p in crop.getdata() if p[0] > 240 and p[1] > 240 and p[2] < 40)
