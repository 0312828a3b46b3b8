"""The window system's close request: on the main window and on the splash
(which stands for it at start-up) it ends the program through quit_all, as
Alt+F4 does, so a closed splash leaves no program running with nothing on
screen. On every other window it closes that window only, as the window's
own close button does, or is refused where a question must be answered, and
the screen below goes on.

Sent by hand (WM_DELETE_WINDOW) on a bare display, and through the window
manager openbox (wmctrl, as a title bar's close button) on a display that has
one; there Alt+F4 is the manager's close request on the active window. The
library's print preview, the notes' file dialogs and an exported text's
window are closed this way in tests/library/keyboard_return.py."""
import os
import time

from common import Reader, Steps, bar_button, book_button, check, close_request, splash_window, wait_for, wait_pixel
import xvfb

SHOTS = os.environ.get("KESTORIN_SHOTS")
# setting_layout.h: 600x430, centred in the 1024x768 main window
S = ((1024 - 600) // 2, (768 - 430) // 2)
S_TEXTFONT, S_TEXTCOLOR, S_OK = (S[0] + 156, S[1] + 192), (S[0] + 40, S[1] + 192), (S[0] + 390, S[1] + 378)
S_EXIT = (S[0] + 210, S[1] + 378)
# library_layout.h, notepad_layout.h, frmprint_layout.h
L_NOTEPAD, L_MENU3, L_SEARCH_BOX = (498, 44), (838, 44), (889, 113)
N = ((1024 - 640) // 2, (768 - 520) // 2)
N_PRINTER, N_EXIT = (N[0] + 568, N[1] + 40), (N[0] + 44, N[1] + 40)
P = ((1024 - 440) // 2, (768 - 350) // 2)
P_PREVIEW = (P[0] + 360, P[1] + 317)


def shot(d, name):
    d.screenshot(os.path.join(SHOTS or d.tmp, f"close_request_{name}.png"))


def never_closing_splash(cab):
    with open(os.path.join(cab, "timer.txt"), "w") as f:
        f.write("0")  # the timer never fires


def send_close(d, win):
    if d.wm:
        d.close_window(win)
    else:
        close_request(d, win)


# The program's own windows: the close request ends the program.
ENDING = [
    ("the splash", False, never_closing_splash, lambda d, r: (r.wait("splash shown"), splash_window(d, r))[1]),
    ("the main menu", False, None, lambda d, r: r.menu()),
    ("the splash under openbox", True, never_closing_splash,
     lambda d, r: (r.wait("splash shown"), splash_window(d, r))[1]),
    ("the main menu under openbox", True, None, lambda d, r: r.menu()),
]

for what, wm, prepare, window in ENDING:
    with xvfb.Display(wm=wm) as d:
        r = Reader(d, prepare=prepare)
        win = window(d, r)
        if wm:
            shot(d, what.replace(" ", "_"))
        send_close(d, win)
        try:
            code = r.exit_code()
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{what}: {e}; trace: {r.trace()}")
        check(code == 0, f"{what}: exit code {code}")
        check(r.trace()[-1] == "quit_all", f"{what}: not ended by quit_all: {r.trace()}")


class Session(Steps):
    """One reader under openbox, for the windows opened on top of its screens."""

    def __init__(self, d, r):
        super().__init__(d, r, r.menu())

    def opens_window(self, xy, what):
        """Clicks and returns the separate window the click opens."""
        before = self.d.windows_of(self.r.proc.pid)
        self.click(xy)
        win = wait_for(lambda: self.d.new_windows(self.r.proc.pid, before), 60, what=what)[-1]
        time.sleep(1)
        return win

    def close(self, win, what, closes=True):
        shot(self.d, what)
        self.d.close_window(win)
        if closes:
            wait_for(lambda: win not in self.d.windows_of(self.r.proc.pid), 30, what=f"{what} to close")
            time.sleep(0.5)
        else:
            time.sleep(2)
        check(self.r.proc.poll() is None, f"{what}: the program ended: {self.r.trace()[-8:]}")
        if not closes:
            check(win in self.d.windows_of(self.r.proc.pid), f"{what}: the close request closed it")

    def intact(self, xy, predicate, what):
        x, y, _, _ = self.d.geometry(self.win)
        wait_pixel(self.d, x + xy[0], y + xy[1], predicate, 30, what=what)


def green(c):
    return c[1] > c[0] + 40 and c[1] > c[2] + 20


# Windows on top of the screens: each closes alone; the screen below stays.
with xvfb.Display(wm=True) as d:
    s = Session(d, Reader(d))
    # The settings' font and colour pickers: cancelled, the settings screen stays.
    s.step(bar_button("setting"), "setting shown")
    s.intact((S_OK[0] - 40, S_OK[1]), green, "the settings screen's ok button")
    s.close(s.opens_window(S_TEXTFONT, "the font picker"), "font_picker")
    s.wait_more("setting font cancelled", 0)
    s.close(s.opens_window(S_TEXTCOLOR, "the colour picker"), "colour_picker")
    s.wait_more("setting colour cancelled", 0)
    s.intact((S_OK[0] - 40, S_OK[1]), green, "the settings screen after the pickers")
    check(s.count("setting closed") == 0, "a picker's close request closed the settings screen")
    # Alt+F4 on a separate window is the manager's close request on it: that
    # window closes, as by its close button, and the settings screen stays.
    picker = s.opens_window(S_TEXTFONT, "the font picker")
    d.xdo("windowactivate", "--sync", picker, check_rc=False)
    d.key("alt+F4")
    wait_for(lambda: picker not in d.windows_of(s.r.proc.pid), 30, what="Alt+F4 to close the font picker")
    check(s.r.proc.poll() is None, f"Alt+F4 on the font picker ended the program: {s.r.trace()[-8:]}")
    s.step(S_EXIT, "setting closed exit")

    # The reader's message box answers only by its buttons: the request is
    # refused, the box stays, and its button still answers it.
    s.step(book_button(2), "library page ")
    s.click(L_MENU3)
    time.sleep(0.5)
    s.click(L_SEARCH_BOX)
    d.type("qqqzzz")
    d.key("Return")
    s.wait_more("fulltext no hit", 0)
    box = wait_for(lambda: sorted(set(d.find_windows("^جستجو$")) & set(d.windows_of(s.r.proc.pid))), 30,
                   what="the message box")[-1]
    time.sleep(1)
    s.close(box, "message_box", closes=False)
    d.xdo("windowactivate", "--sync", box, check_rc=False)
    d.key("Return")
    s.wait_more("fulltext search ", 0)

    # The notes report's preview over the print dialog: the preview closes,
    # the print dialog stays and closes by its own key.
    s.step(L_NOTEPAD, "notepad shown")
    s.step(N_PRINTER, "print dialog shown")
    s.close(s.opens_window(P_PREVIEW, "the notes report's preview"), "report_preview")
    time.sleep(1)
    check(s.count("print dialog closed") == 0, "the preview's close request closed the print dialog")
    shot(d, "print_dialog_after_preview")
    d.key("Escape")
    s.wait_more("print dialog closed", 0)
    s.step(N_EXIT, "notepad exit")

    # Alt+F4 in a screen: the manager's close request on the main window,
    # which holds every screen: the program ends.
    d.key("alt+F4")
    try:
        code = s.r.exit_code()
    except xvfb.TestFailure as e:
        raise xvfb.TestFailure(f"Alt+F4 in the library: {e}; trace: {s.r.trace()[-8:]}")
    check(code == 0 and s.r.trace()[-1] == "quit_all", f"Alt+F4 in the library: {code}, {s.r.trace()[-8:]}")

# The display question at start-up must be answered (the error handler's
# questions are the same box): its close request is refused, and Yes then
# goes on with the start.
with xvfb.Display(800, 600, wm=True) as d:
    r = Reader(d)
    r.wait("display question")
    box = wait_for(lambda: d.windows_of(r.proc.pid), 40, what="the display question")[-1]
    time.sleep(1)
    shot(d, "display_question")
    d.close_window(box)
    time.sleep(2)
    check(r.proc.poll() is None, f"the question's close request ended the program: {r.trace()}")
    check(box in d.windows_of(r.proc.pid), "the question closed without an answer")
    d.xdo("windowactivate", "--sync", box, check_rc=False)
    d.key("Return")
    r.wait("setup done")
print("ok")
