"""The notes test entry (notes_driver) started over a copy of the medium,
and the steps the notes tests share: a click on one of its areas, and a
file dialog opened from it with the keyboard on it."""
import os
import time

import xvfb
from xvfb import wait_for, wait_trace

# notepad_layout.h: a 640x520 window centred in the 1024x768 main window.
ORIGIN = ((1024 - 640) // 2, (768 - 520) // 2)
OPEN = (180, 18, 104, 44)
SAVE = (292, 18, 104, 44)
EXIT = (20, 18, 48, 44)


def start(d, notes, out, env=None):
    """The notes screen with `notes` (a backslash and r for a CR), written to
    `out` when it closes; returns the process and its trace file."""
    cab = xvfb.medium_copy(d.tmp)
    trace_file = os.path.join(d.tmp, "trace.txt")
    proc = d.popen([os.path.join(xvfb.build_dir(), "bin", "notes_driver"), notes, out], cwd=cab,
                   env={"KESTORIN_TRACE": trace_file, "TMPDIR": d.tmp, "KESTORIN_VIEWER": "/bin/true",
                        **(env or {})})
    wait_trace(trace_file, "notepad shown", 60)
    d.wait_window("Kestorin")
    return proc, trace_file


def click(d, area):
    x, y, w, h = area
    d.move_to(ORIGIN[0] + x + w // 2, ORIGIN[1] + y + h // 2)
    time.sleep(0.1)
    d.xdo("click", 1)


def visible(d):
    return set(d.find_windows("."))


def file_dialog(d, trace_file, area, kind):
    """Clicks `area` (OPEN or SAVE), whose file dialog (`kind`: open, save)
    is traced; returns the dialog's window once it has the keyboard."""
    before = visible(d)
    click(d, area)
    wait_trace(trace_file, "notes file dialog " + kind, 30)
    dialog = wait_for(lambda: sorted(visible(d) - before), 30, what="the file dialog")[-1]
    wait_for(lambda: d.geometry(dialog)[2] > 100, 30, what="the file dialog's size")
    d.xdo("windowfocus", "--sync", dialog, check_rc=False)
    wait_for(lambda: d.xdo("getwindowfocus", check_rc=False).strip() == str(dialog), 30,
             what="the keyboard on the file dialog")
    return dialog
