"""A screen or window opened from the library screen hands the keyboard back
to the library when it closes: after each opening and closing below, Escape
closes the library with its close step (lastbook.rec written) and the main
menu stays up, where a keyboard left with the main form would end the program.

One reader runs every case in turn, each on a newly opened library screen.
With the argument "wm" it runs under the window manager openbox, which then
moves the keyboard between the windows, and the separate windows (print
preview, file dialogs, an exported text's window) are closed by the manager's
close request, as their title bar's close button does; without one they are
closed by their own keys."""
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mainform"))
from common import Reader, Steps, book_button, check, wait_for, wait_pixel  # noqa: E402
import xvfb  # noqa: E402

WM = sys.argv[1:] == ["wm"]
BOOK = 2

# library_layout.h
L_SAVE, L_NOTEPAD, L_PRINTER, L_MENU3, L_EXIT = (612, 44), (498, 44), (384, 44), (838, 44), (44, 44)
L_MAXPAGE = (620, 726)
L_SEARCH_BOX = (889, 113)
# notepad_layout.h: 640x520, centred in the 1024x768 main window
N = ((1024 - 640) // 2, (768 - 520) // 2)
N_PRINTER, N_SAVE, N_OPEN, N_EXIT = [(N[0] + x, N[1] + 40) for x in (568, 344, 232, 44)]
# show_html_layout.h: the enlarged view over the whole main window
V_EXIT = (44, 34)


class Run(Steps):
    def __init__(self, d):
        r = Reader(d, env={"KESTORIN_VIEWER": ""})
        super().__init__(d, r, r.menu())
        self.round = 0

    def new_window(self, before, what):
        """The reader's window that was not there before (a separate window)."""
        win = wait_for(lambda: self.d.new_windows(self.r.proc.pid, before), 60, what=what)[-1]
        time.sleep(0.5)
        return win

    def close_window(self, win, keys, what):
        """The window manager's close request, or the window's own keys."""
        self.shot(what)
        if WM:
            self.d.close_window(win)
        else:
            self.d.xdo("windowfocus", "--sync", win, check_rc=False)
            self.d.key(*keys)
        wait_for(lambda: win not in self.d.windows_of(self.r.proc.pid), 30, what="the window to close")
        time.sleep(0.5)
        check(self.r.proc.poll() is None, f"{what}: closing it ended the program: {self.r.trace()[-8:]}")

    def open_library(self):
        self.round += 1
        lastbook = os.path.join(self.r.cab, "lastbook.rec")
        if os.path.exists(lastbook):
            os.remove(lastbook)
        before = self.count("library page ")
        self.click(book_button(BOOK))
        self.wait_more("library page ", before, "the library's first page")
        time.sleep(0.5)

    def shot(self, name):
        shots = os.environ.get("KESTORIN_SHOTS", self.d.tmp)
        self.d.screenshot(os.path.join(shots, f"keyboard_return_{'wm_' if WM else ''}{name}.png"))

    def escape_closes_library(self, case):
        self.shot(case)
        closed = self.count("library closed ")
        self.d.key("Escape")  # wherever the keyboard is: no focus given here
        try:
            self.wait_more("library closed ", closed, "the library's close step", 20)
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{case}: Escape did not close the library: {e}")
        check(self.r.proc.poll() is None, f"{case}: the program ended: {self.r.trace()[-10:]}")
        lastbook = os.path.join(self.r.cab, "lastbook.rec")
        wait_for(lambda: os.path.exists(lastbook), 10, what=f"{case}: lastbook.rec")
        with open(lastbook, "rb") as f:
            check(f.read().isdigit(), f"{case}: lastbook.rec holds no record number")
        # The menu is up again: book 1's brown face.
        x, y, _, _ = self.d.geometry(self.win)
        bx, by = book_button(1)
        wait_pixel(self.d, x + bx - 100, y + by, lambda c: c[0] > c[2] + 40, 30, what=f"{case}: the menu")
        time.sleep(1)
        check(self.r.proc.poll() is None and "exit" not in self.r.trace(),
              f"{case}: the program ended: {self.r.trace()[-10:]}")


def notes(run):
    run.step(L_NOTEPAD, "notepad shown")
    run.step(N_EXIT, "notepad exit")


def notes_print_dialog(run):
    run.step(L_NOTEPAD, "notepad shown")
    run.step(N_PRINTER, "print dialog shown")
    closed = run.count("print dialog closed")
    run.d.key("Escape")
    run.wait_more("print dialog closed", closed)
    run.step(N_EXIT, "notepad exit")


def notes_file_dialog(area, line):
    def case(run):
        run.step(L_SAVE, "notes ")  # notes to save
        run.step(L_NOTEPAD, "notepad shown")
        before = set(run.d.windows_of(run.r.proc.pid))
        run.step(area, line)
        run.close_window(run.new_window(before, "the file dialog"), ["Escape"], "file_dialog")
        time.sleep(1)  # the notice of the cancelled choice
        run.step(N_EXIT, "notepad exit")
    return case


def exported_text(run):
    run.step(L_SAVE, "notes ")
    run.step(L_NOTEPAD, "notepad shown")
    before = set(run.d.windows_of(run.r.proc.pid))
    run.step(N_SAVE, "notes file dialog save")
    dialog = run.new_window(before, "the file dialog")
    run.d.xdo("windowfocus", "--sync", dialog, check_rc=False)
    time.sleep(0.3)
    run.d.key("ctrl+a")
    run.d.type(os.path.join(run.d.tmp, f"notes{run.round}.txt"))
    shown = run.count("office show window")
    run.d.key("Return")
    run.wait_more("office show window", shown)
    wait_for(lambda: dialog not in run.d.windows_of(run.r.proc.pid), 30, what="the file dialog to close")
    viewer = run.new_window(before, "the exported text's window")
    run.close_window(viewer, [], "text_window")
    run.step(N_EXIT, "notepad exit")


def print_preview(run):
    before = set(run.d.windows_of(run.r.proc.pid))
    run.click(L_PRINTER)
    run.close_window(run.new_window(before, "the print preview"), ["Escape"], "print_preview_window")


def enlarged_view(run):
    run.step(L_MAXPAGE, "enlarged view loaded")
    run.step(V_EXIT, "enlarged view closed")


def message_box(run):
    run.click(L_MENU3)
    time.sleep(0.5)
    run.click(L_SEARCH_BOX)
    before = run.count("fulltext no hit")
    run.d.type("qqqzzz")
    run.d.key("Return")
    run.wait_more("fulltext no hit", before)
    time.sleep(1)
    done = run.count("fulltext search ")
    run.d.key("Return")  # OK
    run.wait_more("fulltext search ", done)


CASES = [
    ("notes", notes),
    ("notes_print_dialog", notes_print_dialog),
    ("notes_save_dialog", notes_file_dialog(N_SAVE, "notes file dialog save")),
    ("notes_open_dialog", notes_file_dialog(N_OPEN, "notes file dialog open")),
    ("print_preview", print_preview),
    ("enlarged_view", enlarged_view),
    ("message_box", message_box),
]
if WM:
    # Without a window manager nothing can close that window.
    CASES.append(("exported_text", exported_text))


def notes_outliving_library(run):
    """The notes window left open while the library closes: its Exit then
    hands the keyboard to no screen that has gone, and the menu's Escape
    ends the program."""
    run.step(L_NOTEPAD, "notepad shown")
    run.step(L_EXIT, "library closed ")
    run.step(N_EXIT, "notepad exit")
    time.sleep(0.5)
    run.d.key("Escape")
    check(xvfb.wait_exit(run.r.proc, 30) == 0, "the program did not end well")
    check(run.r.trace()[-1] == "exit", f"the program did not end by the menu's Escape: {run.r.trace()[-8:]}")


with xvfb.Display(wm=WM) as d:
    run = Run(d)
    only = os.environ.get("KESTORIN_CASE")
    for name, case in CASES:
        if only and name != only:
            continue
        run.open_library()
        case(run)
        time.sleep(0.5)
        run.escape_closes_library(name)
    if not only:
        run.open_library()
        notes_outliving_library(run)
print("ok")
