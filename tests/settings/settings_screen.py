"""The main menu's settings button opens the settings screen centred in the
main window; Escape does nothing there; a picker lights its hover picture;
ok rewrites FONT\\PRINTER.CFG (line 2 "0", the colour lines as numbers) and
html\\main.css from the settings and closes the screen."""
import os
import sys

import xvfb
from xvfb import check, wait_for

sys.path.insert(0, os.path.join(xvfb.source_dir(), "tests", "mainform"))
from common import Reader, bar_button, pixel, wait_pixel  # noqa: E402

# setting_layout.h: a 600x430 screen centred in the 1024x768 main window.
ORIGIN = ((1024 - 600) // 2, (768 - 430) // 2)
OK = (330 + 60, 356 + 22)
TEXTFONT = (146 + 10, 170 + 22)   # inside the area, left of its caption


def prepare(cab):
    # Hand-edited settings: line 2 not "0", line 5 red, a stale style sheet.
    with open(os.path.join(cab, "FONT", "PRINTER.CFG"), "wb") as f:
        f.write(b"B Lotus,14,N\r\n7\r\n13355464\r\nB Lotus,18,B\r\n255\r\n15395047\r\nTahoma,12,N\r\n64\r\n")
    os.makedirs(os.path.join(cab, "html"), exist_ok=True)
    with open(os.path.join(cab, "html", "main.css"), "wb") as f:
        f.write(b"stale\r\n")


with xvfb.Display() as d:
    r = Reader(d, prepare=prepare)
    win = r.menu()
    wx, wy, _, _ = d.geometry(win)
    r.click(win, bar_button("setting"))
    r.wait("setting shown")
    sx, sy = wx + ORIGIN[0], wy + ORIGIN[1]
    # The background picture is drawn: the ok button's green face.
    wait_pixel(d, sx + OK[0] - 40, sy + OK[1], lambda c: c[1] > c[0] + 40 and c[1] > c[2] + 20,
               what="the settings screen's ok button")
    # Escape and Enter do nothing here (the program would end on Escape at the menu).
    d.key("Escape", "Return")
    d.xdo("mousemove", "--sync", 0, 0)
    before = pixel(d, sx + TEXTFONT[0], sy + TEXTFONT[1])
    d.xdo("mousemove", "--sync", sx + TEXTFONT[0] + 4, sy + TEXTFONT[1])
    wait_pixel(d, sx + TEXTFONT[0], sy + TEXTFONT[1], lambda c: sum(c) > sum(before) + 60,
               what="the text font picker's hover picture")
    d.screenshot(os.path.join(d.tmp, "settings.png"))
    if os.environ.get("KESTORIN_SHOTS"):
        d.screenshot(os.path.join(os.environ["KESTORIN_SHOTS"], "settings.png"))
    check(r.proc.poll() is None, "the reader ended while the settings screen was open")
    check("setting closed ok" not in r.trace(), "a key closed the settings screen")
    # ok: both files anew.
    d.xdo("mousemove", "--sync", sx + OK[0], sy + OK[1])
    d.xdo("click", 1)
    r.wait("setting closed ok")
    check("setting ok cfg css" in r.trace(), f"ok did not write both files: {r.trace()}")
    with open(os.path.join(r.cab, "FONT", "PRINTER.CFG"), "rb") as f:
        cfg = f.read()
    check(cfg == b"B Lotus,14,N\r\n0\r\n13355464\r\nB Lotus,18,B\r\n255\r\n15395047\r\nTahoma,12,N\r\n64\r\n",
          f"PRINTER.CFG: {cfg!r}")
    with open(os.path.join(r.cab, "html", "main.css"), "rb") as f:
        css = f.read()
    lines = css.split(b"\r\n")
    check(len(lines) == 36 and lines[-1] == b"", f"main.css is not 35 CR LF lines: {css!r}")
    check(lines[4] == b"   color:RGB(255,0,0);" and lines[6] == b"   font-weight:bold;",
          f"main.css does not follow the settings: {lines[:8]}")
    # The screen has gone; the menu works again.
    wait_pixel(d, sx + OK[0] - 40, sy + OK[1], lambda c: not (c[1] > c[0] + 40 and c[1] > c[2] + 20),
               what="the settings screen to close")
    r.click(win, bar_button("exit"))
    check(r.exit_code() == 0, "exit after the settings screen failed")
print("ok")
