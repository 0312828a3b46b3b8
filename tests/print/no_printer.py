"""With no printer at all (CUPS unreachable) the print dialog shows only the
system message box; after OK the dialog never appears."""
import os
import time

import xvfb
from xvfb import check, wait_for
from common import Driver


def check_caption_inside_button(shot, geometry):
    """The OK button's caption stands wholly inside its frame, clear of both
    side borders (right to left, a caption beside an icon was cut by the left
    border)."""
    from PIL import Image
    x, y, w, h = geometry
    img = Image.open(shot).convert("RGB").crop((x, y, x + w, y + h))
    # The focused button's frame is the box's only bluish line.
    frame = [(i, j) for j in range(img.height) for i in range(img.width)
             if (lambda c: c[2] - c[0] > 60)(img.getpixel((i, j)))]
    check(frame, "no button frame in the box")
    x0, x1 = min(i for i, _ in frame), max(i for i, _ in frame)
    y0, y1 = min(j for _, j in frame), max(j for _, j in frame)
    ink = [i for j in range(y0 + 2, y1 - 1) for i in range(x0 + 1, x1)
           if sum(img.getpixel((i, j))) < 3 * 100]
    check(ink, "the button has no caption")
    left, right = min(ink) - x0, x1 - max(ink)
    check(left >= 4 and right >= 4, f"the caption touches the button's border: {left} px left, {right} px right")

with xvfb.Display(1024, 768) as d:
    dead = os.path.join(d.tmp, "no-cups.sock")
    drv = Driver(d, "يادداشت", env={"CUPS_SERVER": dead})
    drv.wait("print dialog no printer", 30)
    box = d.wait_window("اخطار", timeout=30)
    time.sleep(0.5)
    shots = os.path.join(xvfb.build_dir(), "screenshots")
    os.makedirs(shots, exist_ok=True)
    shot = d.screenshot(os.path.join(shots, "print_no_printer.png"))
    check_caption_inside_button(shot, d.geometry(box))
    d.key("Return", win=box)
    drv.wait("driver done", 20)
    xvfb.wait_exit(drv.proc, 20)
    check(drv.count("print dialog shown") == 0, "the dialog showed without a printer")
print("ok")
