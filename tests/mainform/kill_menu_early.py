"""With dll/rfmenu.dll the player's right-click menu stays off also when the
splash closes before the menu movie's page has loaded (a 1 ms timer.txt, or
a click on the splash at once)."""
import os

from common import Reader, check, pixel, wait_for
import xvfb


def prep(cab):
    open(os.path.join(cab, "dll", "rfmenu.dll"), "wb").close()
    with open(os.path.join(cab, "timer.txt"), "w") as f:
        f.write("1")


with xvfb.Display() as d:
    r = Reader(d, prepare=prep)
    t = r.wait("splash closed")
    win = r.menu()
    trace = r.trace()
    check(trace.index("KillFlashMenu") < trace.index("menu ready"),
          f"the page had loaded before the menu was removed, nothing is proved: {trace}")
    x, y, _, _ = d.geometry(win)
    px, py = x + 60, y + 400
    before = pixel(d, px + 40, py + 30)
    for attempt in range(3):
        refused = r.trace().count("menu refused")
        d.xdo("mousemove", "--sync", px + attempt, py)
        d.xdo("click", 3)
        # The page has seen the right click and kept it from the player.
        wait_for(lambda: r.trace().count("menu refused") > refused, 30, what="the right click to be refused")
        after = pixel(d, px + 40, py + 30)
        if os.environ.get("KESTORIN_SHOTS"):
            d.screenshot(os.path.join(os.environ["KESTORIN_SHOTS"], "kill-menu-early.png"))
        check(before == after, f"the player's menu opened on right click: {before} -> {after}")
print("ok")
