"""A close request of the window system (what a window manager sends for
Alt+F4) on the splash or the main window ends the program through quit_all,
as Alt+F4 does: a closed splash leaves no program running with nothing on
screen."""
import os

from common import Reader, check, close_request, splash_window
import xvfb


def never_closing_splash(cab):
    with open(os.path.join(cab, "timer.txt"), "w") as f:
        f.write("0")  # the timer never fires


CASES = [
    ("the splash", never_closing_splash, lambda d, r: (r.wait("splash shown"), splash_window(d, r))[1]),
    ("the main menu", None, lambda d, r: r.menu()),
]

for what, prepare, window in CASES:
    with xvfb.Display() as d:
        r = Reader(d, prepare=prepare)
        win = window(d, r)
        close_request(d, win)
        try:
            code = r.exit_code()
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{what}: {e}; trace: {r.trace()}")
        check(code == 0, f"{what}: exit code {code}")
        check(r.trace()[-1] == "quit_all", f"{what}: not ended by quit_all: {r.trace()}")
print("ok")
