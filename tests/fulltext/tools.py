"""The page tools from the screen: the zoom sequence, the enlarged view with
a zoom of its own, and moving the page's text into the notes."""
import os
import sys
import time

import xvfb
from xvfb import check, wait_for

sys.path.insert(0, os.path.dirname(__file__))
import common  # noqa: E402

SEPARATOR = "\\r---------------------------\\r"


def zooms(s, prefix="zoom "):
    return [l[len(prefix):] for l in s.lines(prefix)]


def test_zoom_and_enlarged_view(d):
    s = common.Screen(d)
    s.wait("library page 1")
    s.wait_page_drawn()
    for point in (common.ZOOM_OUT, common.ZOOM_OUT, common.ZOOM_OUT, common.ZOOM_NORMAL, common.ZOOM_IN):
        n = len(zooms(s))
        s.click(point)
        s.wait_count("zoom ", n + 1)
    check(zooms(s) == ["110 ok", "120 ok", "130 ok", "100 ok", "90 ok"], f"zoom sequence: {zooms(s)}")

    # The enlarged view: its own zoom from 100, the page from its top.
    s.click(common.MAX_PAGE)
    opened = s.wait("enlarged view open ")
    path = opened.split(" ", 3)[3]
    check(os.path.exists(path), "the enlarged-view file exists while the view is open")
    s.wait("enlarged view loaded")  # the view lies over the library screen, at its corner
    check(not d.find_windows("بزرگ نمايي متن"), "the enlarged view lies inside the main window, not a window of its own")
    for point in (common.VIEW_ZOOM_OUT, common.VIEW_ZOOM_OUT, common.VIEW_ZOOM_NORMAL, common.VIEW_ZOOM_IN):
        n = len(zooms(s, "view zoom "))
        s.click(point)
        s.wait_count("view zoom ", n + 1)
    check(zooms(s, "view zoom ") == ["110 ok", "120 ok", "100 ok", "90 ok"], f"view zoom: {zooms(s, 'view zoom ')}")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_enlarged_view.png"))
    d.key("Escape")
    s.wait("enlarged view closed")
    wait_for(lambda: not os.path.exists(path), 10, what="the enlarged-view file deleted")

    # The library's zoom went on from its own 90; ten steps down reach 0.
    n = len(zooms(s))
    s.click(common.ZOOM_OUT)
    s.wait_count("zoom ", n + 1)
    check(zooms(s)[-1] == "100 ok", f"library zoom after the view: {zooms(s)[-1]}")
    for i in range(10):
        n = len(zooms(s))
        s.click(common.ZOOM_IN)
        s.wait_count("zoom ", n + 1)
    check(zooms(s)[-1] == "0 refused", f"ten steps down: {zooms(s)[-1]}")
    check("20 refused" in zooms(s), "a value the browser refuses is kept all the same")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def test_move_to_notes(d):
    s = common.Screen(d)
    s.wait("library page 1")
    s.wait_page_drawn()
    s.click(common.SAVE)                 # nothing selected: the whole page
    first = s.wait_count("notes ", 1)[len("notes "):]
    check(first.endswith(SEPARATOR), f"the separator ends the notes: {first[-60:]}")
    check("کتاب نخست" in first and "سطر 120" in first, "the whole page text was moved")
    # A selection: double-click a word of the page's title.
    x, y, w, h = common.BROWSER
    d.click(s.win, x + w // 2 + 22, y + 22, double=True)   # the title's first word
    s.last_point = None
    s.click(common.SAVE)
    second = s.wait_count("notes ", 2)[len("notes "):]
    check(second.startswith(first), "the notes grow")
    added = second[len(first):]
    check(added.endswith(SEPARATOR) and added.count(SEPARATOR) == 1, f"one more separator: {added}")
    moved = added[: -len(SEPARATOR)]
    check(moved.strip() and len(moved) < 40 and "سطر" not in moved, f"only the selection was moved: {moved!r}")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def test_print_preview(d):
    # The browser's own preview of the shown page; closing it gives the
    # screen back.
    s = common.Screen(d)
    s.wait("library page 1")
    s.wait_page_drawn()
    s.click(common.PRINTER)
    s.wait("print preview")
    preview = d.wait_window("Print Preview", timeout=60)
    shot = d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_print_preview.png"))
    x, y, w, h = d.geometry(preview)
    from PIL import Image
    with Image.open(shot) as img:
        page = img.convert("RGB").crop((x, y, x + w, y + h))
        light = sum(1 for p in page.getdata() if min(p) >= 220)
        dark = sum(1 for p in page.getdata() if max(p) < 90)
    check(light > w * h // 10 and dark > 2000, f"no page with text in the preview: {light} light, {dark} dark")
    d.key("Escape", win=preview)
    s.wait("print preview closed")
    check(s.proc.poll() is None and not s.lines("library closed"), f"{s.trace()}")
    d.key("Escape")
    s.wait("library closed")
    xvfb.wait_exit(s.proc, 30)


def test_enlarged_view_of_a_page_that_does_not_answer(d):
    # The page's own script holds the browser busy for 15 s: the body is not
    # handed over in time. The failure is logged, no view opens, and the
    # page shown stays.
    s = common.Screen(d, entries=common.busy_book("var t = Date.now(); while (Date.now() - t < 15000) {}"))
    s.wait("library page 1")
    s.wait_page_drawn()
    s.click(common.MAX_PAGE)
    s.wait("enlarged view not opened", timeout=60)
    check(not s.lines("enlarged view open "), f"a view was opened: {s.trace()}")
    log = common.error_log(s)
    check(len(log) == 1 and "MAXPAGE" in log[0], f"error log: {log}")
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "fulltext_busy_page.png"))
    # Once the script has let go, the same page hands its body over (the
    # answer to the question given up on comes late and changes nothing).
    deadline = time.monotonic() + 60
    while not s.lines("enlarged view open "):
        check(time.monotonic() < deadline, f"the page never answered again: {s.trace()}")
        failed = len(s.lines("enlarged view not opened"))
        s.click(common.MAX_PAGE)
        wait_for(lambda: s.lines("enlarged view open ") or len(s.lines("enlarged view not opened")) > failed, 60,
                 what="the enlarged view's answer")
    s.wait("enlarged view loaded")
    s.wait_page_drawn(common.VIEW_BROWSER)
    d.key("Escape")
    s.wait("enlarged view closed")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)


def main():
    only = sys.argv[1:]
    for test in (test_zoom_and_enlarged_view, test_move_to_notes, test_print_preview,
                 test_enlarged_view_of_a_page_that_does_not_answer):
        if only and test.__name__ not in only:
            continue
        t0 = time.monotonic()
        with xvfb.Display() as d:
            test(d)
        print(test.__name__, "ok", "%.1fs" % (time.monotonic() - t0))


if __name__ == "__main__":
    main()
