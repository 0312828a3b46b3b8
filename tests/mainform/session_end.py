"""The system's request to end the program (SIGTERM) goes to quit_all; the
minimise command leaves the program running; with dll/rfmenu.dll the
player's right-click menu is removed."""
import os
import signal

from common import Reader, bar_button, book_button, check, wait_for, pixel
import xvfb

with xvfb.Display() as d:
    r = Reader(d, prepare=lambda cab: open(os.path.join(cab, "dll", "rfmenu.dll"), "wb").close())
    win = r.menu()
    r.wait("KillFlashMenu")
    x, y, _, _ = d.geometry(win)
    # A right click on the movie opens no menu: the screen stays as it was.
    px, py = x + 60, y + 400
    before = pixel(d, px + 40, py + 30)
    d.xdo("mousemove", "--sync", px, py)
    d.xdo("click", 3)
    d.xdo("sleep", "0.8")
    after = pixel(d, px + 40, py + 30)
    check(before == after, f"a menu opened on right click: {before} -> {after}")
    r.click(win, bar_button("mini"))
    r.wait("minimize")
    t = r.trace()
    i = t.index("fscommand fscommand mini")
    check(t[i + 1] == "play click.wav", f"mini without the click sound: {t[i:]}")
    check(r.proc.poll() is None, "mini ended the program")
    r.proc.send_signal(signal.SIGTERM)
    check(r.exit_code() == 0, "SIGTERM did not end the program cleanly")
    check(r.trace()[-1] == "quit_all", f"SIGTERM did not go through quit_all: {r.trace()}")

# Without rfmenu.dll the player keeps its menu (Ruffle's own).
with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    x, y, _, _ = d.geometry(win)
    px, py = x + 60, y + 400
    before = pixel(d, px + 40, py + 30)
    d.xdo("mousemove", "--sync", px, py)
    d.xdo("click", 3)
    wait_for(lambda: pixel(d, px + 40, py + 30) != before, 10, interval=0.3, what="the player's own menu")
    check("KillFlashMenu" not in r.trace(), f"{r.trace()}")
print("ok")
