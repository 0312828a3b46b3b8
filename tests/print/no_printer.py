"""With no printer at all (CUPS unreachable) the print dialog shows only the
system message box; after OK the dialog never appears."""
import os
import time

import xvfb
from xvfb import check, wait_for
from common import Driver

with xvfb.Display(1024, 768) as d:
    dead = os.path.join(d.tmp, "no-cups.sock")
    drv = Driver(d, "يادداشت", env={"CUPS_SERVER": dead})
    drv.wait("print dialog no printer", 30)
    box = d.wait_window("اخطار", timeout=30)
    time.sleep(0.5)
    shots = os.path.join(xvfb.build_dir(), "screenshots")
    os.makedirs(shots, exist_ok=True)
    d.screenshot(os.path.join(shots, "print_no_printer.png"))
    d.key("Return", win=box)
    drv.wait("driver done", 20)
    xvfb.wait_exit(drv.proc, 20)
    check(drv.count("print dialog shown") == 0, "the dialog showed without a printer")
print("ok")
