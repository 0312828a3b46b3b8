"""The notes screen's open area with the real file dialog and a text the edit
box cannot hold (one line of 150 MB): the refusal shows its message, the
screen stays responsive, and the notes come back unchanged at Exit."""
import os

import xvfb
from xvfb import check, wait_for, wait_trace, read_trace, wait_exit

from notes_ui import EXIT, OPEN, click, file_dialog, start, visible

with xvfb.Display() as d:
    out = os.path.join(d.tmp, "notes.out")
    notes = "سطر يك\\rسطر دو"
    big = os.path.join(d.tmp, "big.txt")
    with open(big, "wb") as f:
        chunk = "كلمه ".encode("cp1256") * (1 << 18)
        for _ in range(150 * (1 << 20) // len(chunk)):
            f.write(chunk)
    proc, trace_file = start(d, notes, out)
    file_dialog(d, trace_file, OPEN, "open")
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
