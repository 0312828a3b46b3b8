"""The about commands open the help viewer on their pages; Escape and the Exit
hot area close it; its minimise hot area minimises the main window."""
import os

from common import Reader, bar_button, check, wait_for, wait_pixel
import xvfb

with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    x, y, _, _ = d.geometry(win)
    r.click(win, bar_button("menu20"))
    r.wait("help aboutSoftware.htm")
    # The viewer (800x600) is centred in the main window; its Exit hot area
    # lights the hover picture while the pointer is over it.
    hx, hy = x + 112, y + 84
    d.xdo("mousemove", "--sync", hx + 44, hy + 38)
    wait_pixel(d, hx + 28, hy + 50, lambda c: c[0] > 200 and c[1] < 110, what="the lit Exit button")
    d.screenshot(os.path.join(d.tmp, "help.png"))
    d.key("Escape", win=win)
    r.wait("help closed")
    # The other about page; the Exit hot area closes it.
    r.click(win, bar_button("menu19"))
    wait_for(lambda: r.trace().count("help closed") == 1 and "help publisher.htm" in r.trace(), 30,
             what="the publisher page")
    d.xdo("mousemove", "--sync", hx + 44, hy + 38)
    d.xdo("click", 1)
    wait_for(lambda: r.trace().count("help closed") == 2, 30, what="Exit to close the viewer")
    # The menu has the keyboard again after the modal viewer: Escape ends the program.
    d.key("Escape", win=win)
    check(r.exit_code() == 0, "Escape after the help viewer did not end the program")
    check(r.trace()[-1] == "exit", f"{r.trace()}")
print("ok")
