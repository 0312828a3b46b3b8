"""The notes exported as a sheet while LibreOffice takes its time: the
program waits for the conversion without blocking, so Alt+F4 ends it at
once (it used to wait for LibreOffice to finish, up to two minutes), and
nothing is written in place of the chosen file. With "wm" as its argument it
runs under openbox, where Alt+F4 is the manager's close request on the main
window."""
import os
import signal
import sys

import xvfb
from xvfb import check, wait_for, read_trace, wait_exit

from notes_ui import SAVE, file_dialog, start, visible

WM = sys.argv[1:] == ["wm"]

with xvfb.Display(wm=WM) as d:
    out = os.path.join(d.tmp, "notes.out")
    started = os.path.join(d.tmp, "soffice.pid")
    # A LibreOffice that takes a minute over its conversion.
    soffice = os.path.join(d.tmp, "soffice")
    with open(soffice, "w") as f:
        f.write(f"#!/bin/sh\necho $$ > '{started}.part' && mv '{started}.part' '{started}'\nexec sleep 60\n")
    os.chmod(soffice, 0o755)
    proc, trace_file = start(d, "سطر يك\\rسطر دو", out, env={"KESTORIN_SOFFICE": soffice})
    main = d.wait_window("Kestorin")
    dialog = file_dialog(d, trace_file, SAVE, "save")
    target = os.path.join(d.tmp, "sheet.xls")
    d.key("ctrl+a")
    d.type(target)
    d.key("Return")
    try:
        wait_for(lambda: os.path.exists(started), 30, what="the conversion to start")
        wait_for(lambda: dialog not in visible(d), 30, what="the file dialog to close")
        d.xdo("windowfocus", "--sync", main, check_rc=False)
        d.key("alt+F4")
        try:
            code = wait_exit(proc, 15)
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"Alt+F4 during the conversion: {e}; trace: {read_trace(trace_file)[-6:]}")
        trace = read_trace(trace_file)
        check(code == 0 and trace[-1] == "quit_all", f"exit {code}, trace {trace[-6:]}")
        check(not os.path.exists(os.path.join(d.tmp, "SHEET.XLS")), "a sheet was written")
    finally:
        if os.path.exists(started):
            try:
                os.kill(int(open(started).read()), signal.SIGKILL)
            except (ProcessLookupError, ValueError):
                pass
print("ok")
