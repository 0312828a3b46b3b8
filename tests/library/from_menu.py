"""The road of one typical request: the reader starts on the demo medium, a
click on a book in the menu opens the library screen on that book's first
entry (styled by the generated style sheet, the tree beside it), Escape
closes the screen and lastbook.rec holds the record number shown. Once the
screen has closed the menu plays again and has the keyboard (Escape ends the
program)."""
import os
import sys

import dbf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mainform"))
from common import Reader, book_button, check, wait_for, wait_pixel  # noqa: E402
import xvfb  # noqa: E402

BOOK = 2
BROWSER_POINT = (360, 680)         # low in WebBrowser (library_layout.h)
PAGE_BACKGROUND = (231, 232, 234)  # settings line 6, the default
SEARCH_BOX = (890, 113)            # Search_var on Page1


def first_record_of(cab, book):
    t = dbf.Table(os.path.join(cab, "data", "list.dbf"), codepage="cp1256")
    t.open(dbf.READ_ONLY)
    try:
        for n, rec in enumerate(t, start=1):
            if int(rec.idbook or 0) == book:
                return n
    finally:
        t.close()
    return 1


def first_record_named(cab, part):
    t = dbf.Table(os.path.join(cab, "data", "list.dbf"), codepage="cp1256")
    t.open(dbf.READ_ONLY)
    try:
        for n, rec in enumerate(t, start=1):
            if n > 1 and part in rec.name:
                return n
    finally:
        t.close()
    raise xvfb.TestFailure(f"no title holds {part}")


def pixel(d, x, y):
    from PIL import Image
    path = os.path.join(d.tmp, "pixel.png")
    d.screenshot(path)
    with Image.open(path) as im:
        return im.convert("RGB").getpixel((x, y))


with xvfb.Display() as d:
    r = Reader(d)
    record = first_record_of(r.cab, BOOK)
    win = r.menu()
    r.click(win, book_button(BOOK))
    r.wait(f"open_library menu{BOOK}")
    r.wait("library built")
    r.wait(f"library page {record}")
    x, y, _, _ = d.geometry(win)
    wait_for(lambda: pixel(d, x + BROWSER_POINT[0], y + BROWSER_POINT[1]) == PAGE_BACKGROUND, 30,
             what="the page under the style sheet")
    # A title search (Enter in the box) shows a page with text and footnote.
    record = first_record_named(r.cab, "وصيت")
    # Typing letters outside the keyboard map is remapped on the fly by
    # xdotool and can lose a letter on a busy machine: type again then.
    for attempt in range(3):
        d.click(win, *SEARCH_BOX)
        d.key("ctrl+a", "BackSpace")
        d.type("وصیت")
        d.key("Return")
        try:
            xvfb.wait_trace(r.trace_file, f"library page {record}", 15)
            break
        except xvfb.TestFailure:
            if attempt == 2:
                raise
    wait_for(lambda: pixel(d, x + BROWSER_POINT[0], y + BROWSER_POINT[1]) == PAGE_BACKGROUND, 30,
             what="the page under the style sheet")
    d.screenshot(os.path.join(d.tmp, "library-from-menu.png"))
    if os.environ.get("KESTORIN_SHOTS"):
        d.screenshot(os.path.join(os.environ["KESTORIN_SHOTS"], "library-from-menu.png"))
    d.key("Escape", win=win)
    r.wait(f"library closed {record}")
    path = os.path.join(r.cab, "lastbook.rec")
    wait_for(lambda: os.path.exists(path), 10, what="lastbook.rec")
    with open(path, "rb") as f:
        got = f.read()
    check(got == str(record).encode(), f"lastbook.rec holds {got!r}, want {record}")
    # The menu plays again where the screen was, and has the keyboard:
    # Escape ends the program.
    bx, by = book_button(1)
    wait_pixel(d, x + bx - 100, y + by, lambda c: c[0] > c[2] + 40, what="the menu after the library")
    d.key("Escape", win=win)
    r.wait("escape")
    check(r.exit_code() == 0, "the reader did not end cleanly")
print("ok")
