"""The splash: its time from timer.txt (only with main.wav), a click on a
see-through corner passes, a click on the picture closes it, Enter closes it."""
import os

from common import Reader, check, wait_for
import xvfb


def write(cab, name, text):
    with open(os.path.join(cab, name), "w") as f:
        f.write(text)


def splash_window(d, r):
    def find():
        for w in d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split():
            g = d.geometry(int(w))
            if g[2:] == (520, 320):
                return int(w), g
        return None
    return wait_for(find, 40, what="the splash window")


# timer.txt without main.wav: 1500 whatever it holds.
with xvfb.Display() as d:
    def prep(cab):
        os.remove(os.path.join(cab, "main.wav"))
        write(cab, "timer.txt", "100")
    r = Reader(d, prepare=prep)
    check(r.wait("splash shown") == "splash shown 1500", f"{r.trace()}")
    r.wait("splash closed timer")
    r.main_window()

# "0" never fires: a click on a keyed corner passes, one on the picture closes.
with xvfb.Display() as d:
    r = Reader(d, prepare=lambda cab: write(cab, "timer.txt", "soon"))
    check(r.wait("splash shown") == "splash shown 0", f"{r.trace()}")
    win, (x, y, w, h) = splash_window(d, r)
    d.screenshot(os.path.join(d.tmp, "splash.png"))
    d.xdo("mousemove", "--sync", x + 2, y + 2)
    d.xdo("click", 1)
    d.xdo("sleep", "0.5")
    check(not any(l.startswith("splash closed") for l in r.trace()), f"a keyed pixel closed it: {r.trace()}")
    d.xdo("mousemove", "--sync", x + w // 2, y + h // 2)
    d.xdo("click", 1)
    r.wait("splash closed click")
    r.menu()

# Enter closes it at once; the main window then shows.
with xvfb.Display() as d:
    r = Reader(d, prepare=lambda cab: write(cab, "timer.txt", "60000"))
    check(r.wait("splash shown") == "splash shown 60000", f"{r.trace()}")
    win, _ = splash_window(d, r)
    d.key("Return", win=win)
    r.wait("splash closed key")
    r.menu()
# Escape closes the splash only: the program goes on to the menu.
with xvfb.Display() as d:
    r = Reader(d, prepare=lambda cab: write(cab, "timer.txt", "60000"))
    r.wait("splash shown")
    win, _ = splash_window(d, r)
    d.key("Escape", win=win)
    r.wait("splash closed key")
    r.menu()
    check(r.proc.poll() is None and "exit" not in r.trace(), f"Escape on the splash ended the program: {r.trace()}")
print("ok")
