"""The notes screen under Xvfb: it opens with the notes in its edit box, a
click area lights its hover picture, typed text goes into the box, print
plays printer.wav and opens the print dialog, Escape does nothing, and Exit
writes the box's text back to the notes and closes the window."""
import os
import subprocess

import xvfb
from xvfb import check, wait_for, wait_trace, read_trace, wait_exit

# notepad_layout.h: a 640x520 window centred in the 1024x768 main window.
ORIGIN = ((1024 - 640) // 2, (768 - 520) // 2)
PRINTER = (516, 18, 104, 44)
EXIT = (20, 18, 48, 44)
EDIT = (20 + 300, 76 + 300)


def pixel(d, x, y):
    r = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                       env=d.env(), capture_output=True, timeout=60)
    return tuple(r.stdout[:3])


def at(area, dx=None, dy=None):
    x, y, w, h = area
    return ORIGIN[0] + x + (w // 2 if dx is None else dx), ORIGIN[1] + y + (h // 2 if dy is None else dy)


with xvfb.Display() as d:
    cab = xvfb.medium_copy(d.tmp)
    trace_file = os.path.join(d.tmp, "trace.txt")
    out = os.path.join(d.tmp, "notes.out")
    notes = "متن صفحه\\r---------------------------\\r"
    proc = d.popen([os.path.join(xvfb.build_dir(), "bin", "notes_driver"), notes, out], cwd=cab,
                   env={"KESTORIN_TRACE": trace_file, "TMPDIR": d.tmp})
    wait_trace(trace_file, "notepad shown", 60)
    win = d.wait_window("Kestorin")
    # The background picture is drawn: the Exit button's red face.
    ex, ey = at(EXIT, 8)
    wait_for(lambda: (lambda c: c[0] > 120 and c[1] < 80)(pixel(d, ex, ey)), 30, 0.3, "the notes screen")
    # The print area lights while the pointer is over it.
    px, py = at(PRINTER, 8)
    d.xdo("mousemove", "--sync", 0, 0)
    before = pixel(d, px, py)
    d.xdo("mousemove", "--sync", px + 4, py)
    wait_for(lambda: sum(pixel(d, px, py)) > sum(before) + 60, 30, 0.3, "the print area's hover picture")
    # Typing goes into the edit box; Escape changes nothing.
    d.xdo("mousemove", "--sync", *at((0, 0, 0, 0), *EDIT))
    d.xdo("click", 1)
    d.key("ctrl+End")
    d.type("added")
    d.key("Escape")
    d.screenshot(os.path.join(d.tmp, "notes.png"))
    if os.environ.get("KESTORIN_SHOTS"):
        d.screenshot(os.path.join(os.environ["KESTORIN_SHOTS"], "notes.png"))
    # Print: the sound, then the print dialog.
    d.xdo("mousemove", "--sync", *at(PRINTER))
    d.xdo("click", 1)
    wait_trace(trace_file, "open_print_dialog", 30)
    t = read_trace(trace_file)
    i = t.index("play printer.wav")
    check(t[i:i + 3] == ["play printer.wav", "notepad print", "open_print_dialog"], f"print steps: {t}")
    # The print dialog (or, without printers, its message) is modal over the screen: close it.
    def dialog_state():
        for line in read_trace(trace_file):
            if line.startswith("print dialog shown") or line.startswith("print dialog no printer"):
                return line
        return None
    state = wait_for(dialog_state, 30, 0.2, "the print dialog")
    if state.startswith("print dialog shown"):
        d.key("Escape")
        wait_trace(trace_file, "print dialog closed", 30)
    else:
        d.key("Return", win=d.wait_window("اخطار", 30))
    check(proc.poll() is None and not os.path.exists(out), "the notes window closed before Exit")
    # Exit: the box's text becomes the notes.
    d.xdo("mousemove", "--sync", *at(EXIT))
    d.xdo("click", 1)
    check(wait_exit(proc, 30) == 0, "the driver did not end after Exit")
    with open(out, "rb") as f:
        got = f.read()
    # Typing at the end leaves the piece's bare CRs as they were.
    want = "متن صفحه\r---------------------------\radded".encode("cp1256")
    check(got == want, f"notes after Exit: {got!r}, want {want!r}")
print("ok")
