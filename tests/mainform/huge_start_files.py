"""Huge title.txt and timer.txt (sparse, a terabyte each, their value after
thousands of blanks and line breaks): the start reads only as far as can
matter. The caption is title.txt's first 4096 bytes after its leading blanks
and line breaks, on one line; the splash time is the number timer.txt holds
after its blanks. Read whole, neither file would fit the memory."""
import os

from common import Reader, check, splash_window
import xvfb

HUGE = 1 << 40
LIMIT = 4096  # what the start reads of each, once past the leading blanks
TITLE = b"Big Title  \r\nSecond"


def prep(cab):
    path = os.path.join(cab, "title.txt")
    with open(path, "wb") as f:
        f.write(b"\r\n" + b" " * 5000 + b"\n")
        f.write(TITLE + b"x" * (2 * LIMIT))
    os.truncate(path, HUGE)
    path = os.path.join(cab, "timer.txt")
    with open(path, "wb") as f:
        f.write(b" " * 4100 + b"60000")
    os.truncate(path, HUGE)


with xvfb.Display() as d:
    r = Reader(d, prepare=prep)
    check(r.wait("splash shown") == "splash shown 60000", f"{r.trace()}")
    d.key("Return", win=splash_window(d, r))
    r.wait("splash closed key")
    win = r.menu()
    name = d.xdo("getwindowname", win).rstrip("\n")
    want = "Big Title   Second" + "x" * (LIMIT - len(TITLE))
    check(name == want, f"caption {name[:80]!r}... ({len(name)} characters, {len(want)} wanted)")
print("ok")
