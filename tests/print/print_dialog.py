"""The notes print dialog prints to the CUPS PDF printer: the PDF holds the
title and the Persian notes; a page range prints only its pages; the preview
opens and closes; Escape closes the dialog."""
import os
import random
import time

import xvfb
from xvfb import check, wait_for
from common import Driver, at, pdfs, start_cups, wait_pdf

start_cups()
# Two random Persian words tell this run's PDFs and its first line apart.
rnd = random.Random()
LETTERS = "بتثجحخسشصضطظعغفقكلمنهي"
first = "".join(rnd.choice(LETTERS) for _ in range(8))
stamp = "".join(rnd.choice(LETTERS) for _ in range(8))
# Enough paragraphs for several pages.
notes = ("سلام دنيا " + first + "\n---------------------------\n" +
         "\n".join(f"بند متن يادداشت {stamp}" for _ in range(120)) + "\n")
shots = os.path.join(xvfb.build_dir(), "screenshots")
os.makedirs(shots, exist_ok=True)

with xvfb.Display(1024, 768) as d:
    drv = Driver(d, notes)
    shown = drv.wait("print dialog shown")
    check("printer=PDF " in shown and "port=cups-pdf:/kestorin" in shown, f"dialog state: {shown}")
    time.sleep(0.5)
    d.screenshot(os.path.join(shots, "print_dialog.png"))

    # The print button's hover picture.
    x, y = at("printer")
    before_hover = d.pixel(x, y)
    d.move(drv.win, x, y)
    wait_for(lambda: d.pixel(x, y) != before_hover, 10, what="the print hover picture")
    d.screenshot(os.path.join(shots, "print_dialog_hover.png"))

    # All pages.
    before = pdfs()
    drv.click("printer")
    drv.wait("report printed PDF")
    path, text, pages = wait_pdf(before, stamp)
    check(text.lstrip().startswith("يادداشت"), "the title is missing from the PDF")
    check("متن يادداشت " + stamp in text, "the notes are missing from the PDF")
    check(first in text, "the first notes line is missing from the PDF")
    check(pages >= 3, f"expected several pages, got {pages}")
    all_pages = pages

    # Pages 2 to 2: the range option fills 1 and 9999 with the first field's text selected.
    drv.click("range2")
    time.sleep(0.3)
    d.key("2")           # replaces the selected 1
    d.key("Tab")         # the second field: its text selected
    d.key("2")
    time.sleep(0.3)
    before = pdfs()
    n_printed = drv.count("report printed")
    drv.click("printer")
    wait_for(lambda: drv.count("report printed") > n_printed, 30, what="the second print")
    check(drv.count("report printed PDF 1") == 1, "the range print did not print one page")
    _, text2, pages2 = wait_pdf(before, stamp)
    check(pages2 == 1, f"the range 2-2 gave {pages2} pages")
    check(first not in text2 and "يادداشت\n" not in text2.lstrip()[:12], "page 2 holds the first page's text")

    # The preview: a modal window over the dialog; Escape closes it and the dialog stays.
    drv.click("priview2")
    drv.wait("report preview listener")
    drv.wait("report preview ", 30)
    pw = d.wait_window("يادداشت", timeout=30)
    time.sleep(1.0)
    d.screenshot(os.path.join(shots, "print_preview.png"))
    d.key("Escape", win=pw)
    wait_for(lambda: not d.find_windows("يادداشت"), 20, what="the preview to close")
    check(drv.count("print dialog closed") == 0, "the preview closed the dialog")

    # With the check box clear, the plain preview.
    drv.click("Check1")
    time.sleep(0.3)
    drv.click("priview2")
    drv.wait("report preview plain")
    pw = d.wait_window("يادداشت", timeout=30)
    time.sleep(0.5)
    d.key("Escape", win=pw)
    wait_for(lambda: not d.find_windows("يادداشت"), 20, what="the plain preview to close")
    check(drv.count("print dialog closed") == 0, "the preview closed the dialog")

    # Escape closes the dialog.
    d.key("Escape", win=drv.win)
    drv.wait("driver done", 20)
    xvfb.wait_exit(drv.proc, 20)
print("ok")
