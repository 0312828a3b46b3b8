"""The notes screen's open area with the real file dialog and a text the edit
box cannot hold (one line of 150 MB): the refusal shows its message, the
screen stays responsive, and the notes come back unchanged at Exit."""
import os
import sys
import time

import xvfb
from xvfb import check, wait_for, wait_trace, read_trace, wait_exit

# notepad_layout.h: a 640x520 window centred in the 1024x768 main window.
ORIGIN = ((1024 - 640) // 2, (768 - 520) // 2)
OPEN = (180, 18, 104, 44)
EXIT = (20, 18, 48, 44)


def click(d, area):
    x, y, w, h = area
    d.move_to(ORIGIN[0] + x + w // 2, ORIGIN[1] + y + h // 2)
    time.sleep(0.1)
    d.xdo("click", 1)


def visible(d):
    return set(d.find_windows("."))


with xvfb.Display() as d:
    cab = xvfb.medium_copy(d.tmp)
    trace_file = os.path.join(d.tmp, "trace.txt")
    out = os.path.join(d.tmp, "notes.out")
    notes = "سطر يك\\rسطر دو"
    big = os.path.join(d.tmp, "big.txt")
    with open(big, "wb") as f:
        chunk = "كلمه ".encode("cp1256") * (1 << 18)
        for _ in range(150 * (1 << 20) // len(chunk)):
            f.write(chunk)
    proc = d.popen([os.path.join(xvfb.build_dir(), "bin", "notes_driver"), notes, out], cwd=cab,
                   env={"KESTORIN_TRACE": trace_file, "TMPDIR": d.tmp, "KESTORIN_VIEWER": "/bin/true"})
    wait_trace(trace_file, "notepad shown", 60)
    d.wait_window("Kestorin")

    before = visible(d)
    click(d, OPEN)
    wait_trace(trace_file, "notes file dialog open", 30)
    dialog = wait_for(lambda: sorted(visible(d) - before), 30, what="the file dialog")[-1]
    wait_for(lambda: d.geometry(dialog)[2] > 100, 30, what="the file dialog's size")
    d.xdo("windowfocus", "--sync", dialog, check_rc=False)
    wait_for(lambda: d.xdo("getwindowfocus", check_rc=False).strip() == str(dialog), 30,
             what="the keyboard on the file dialog")
    d.key("ctrl+a")
    d.type(big)
    d.key("Return")
    wait_trace(trace_file, "notes import too large", 30)
    box = d.wait_window("^اخطار$", 30)
    shots = os.path.join(xvfb.build_dir(), "screenshots")
    os.makedirs(shots, exist_ok=True)
    d.screenshot(os.path.join(shots, "notes_import_too_large.png"))
    check(proc.poll() is None, f"the notes screen ended ({proc.returncode}): {read_trace(trace_file)[-6:]}")
    d.key("Return", win=box)
    wait_for(lambda: box not in visible(d), 30, what="the message box to close")
    click(d, EXIT)
    check(wait_exit(proc, 30) == 0, "the driver did not end after Exit")
    with open(out, "rb") as f:
        got = f.read()
    check(got == notes.replace("\\r", "\r").encode("cp1256"), f"notes after the refused import: {got[:200]!r}")
print("ok")
