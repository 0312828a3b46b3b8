"""The main menu movie plays in Ruffle inside the reader's WebEngine view, and
a click on one of its buttons reaches the program as an FSCommand."""
import os

from common import Reader, book_button, bar_button, check, wait_pixel
import xvfb
from xvfb import wait_for

with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    shot = d.screenshot(os.path.join(d.tmp, "menu.png"))
    x, y, _, _ = d.geometry(win)
    # The movie draws the book buttons (brown faces) where the hot spots lie.
    bx, by = book_button(5)
    wait_pixel(d, x + bx - 100, y + by, lambda c: c[0] > c[2] + 40, what="a book button's face")
    r.click(win, book_button(5))
    r.wait("fscommand fscommand menu5")
    # The library screen covers the menu until Escape closes it.
    r.wait("library page")
    d.key("Escape", win=win)
    r.wait("library closed")
    r.click(win, book_button(18))
    r.wait("fscommand fscommand menu18")
    r.wait("library page")
    d.key("Escape", win=win)
    wait_for(lambda: r.trace().count("library closed 1") == 2, 30, what="the second close")
    r.click(win, bar_button("exit"))
    r.wait("fscommand fscommand exit")
    check(r.exit_code() == 0, "the reader did not end cleanly on exit")
print("ok")
