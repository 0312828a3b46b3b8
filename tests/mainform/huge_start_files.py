"""Huge title.txt and timer.txt: only their start is read; the caption is the
title's first line and the splash time the number timer.txt begins with."""
import os

from common import Reader, check, splash_window
import xvfb

BIG = 50 << 20


def prep(cab):
    with open(os.path.join(cab, "title.txt"), "wb") as f:
        f.write(b"  Big Title  \r\n")
        f.write(b"x" * BIG)
    with open(os.path.join(cab, "timer.txt"), "wb") as f:
        f.write(b"60000")
        f.write(b" " * BIG)


with xvfb.Display() as d:
    r = Reader(d, prepare=prep)
    check(r.wait("splash shown") == "splash shown 60000", f"{r.trace()}")
    d.key("Return", win=splash_window(d, r))
    r.wait("splash closed key")
    win = r.menu()
    name = d.xdo("getwindowname", win).rstrip("\n")
    check(name == "Big Title", f"caption {name[:80]!r}... ({len(name)} characters)")
print("ok")
