"""The start-up check: an uninstall entry whose MainProgram names an existing
program starts that program (its own folder as working folder) and ends with
0 without a screen; a folder, a missing file, a missing value show the
welcome screen; a value that is not text shows the error box first."""
import os
import shutil
import sys
import time

import instui
from instui import check, wait_for

KEY = r"HKLM\Software\Wow6432Node\Microsoft\windows\CurrentVersion\uninstall\Kestorin"


def leave_by_escape_enter(s):
    s.key("Escape")
    s.wait_form(s.CONFIRM)
    s.key("Return")
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc} after Escape, Enter")


with instui.Session() as s:
    w = s.wine
    prog_dir = os.path.join(w.drive_c, "Prog Dir")
    os.makedirs(prog_dir)
    shutil.copy(s.probe_exe, os.path.join(prog_dir, "Kestorin.exe"))
    started = os.path.join(prog_dir, "started.txt")

    # An installed program: started with its folder as working folder.
    w.reg_add(KEY, "MainProgram", r"C:\Prog Dir\Kestorin.exe")
    s.start(cwd=s.wine.drive_c)
    seen = []
    deadline = time.monotonic() + 60
    while s.proc.poll() is None and time.monotonic() < deadline:
        seen += [x.title for x in s.windows() if x.cls == "KestorinSetupForm" and x.visible]
        time.sleep(0.2)
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc} when the program exists")
    check(not seen, f"screens shown although installed: {seen}")
    wait_for(lambda: os.path.exists(started), 30, what="the installed program to start")
    with open(started) as f:
        cwd = f.read().strip()
    check(cwd.rstrip("\\") == r"C:\Prog Dir", f"working folder {cwd!r}")

    # A folder, a missing file: the welcome screen; Escape, Enter ends with 0.
    for value in (r"C:\Prog Dir", r"C:\Prog Dir\Gone.exe"):
        w.reg_add(KEY, "MainProgram", value)
        s.start()
        s.wait_form(s.WELCOME)
        leave_by_escape_enter(s)

    # The key without the value.
    w.run("reg", "delete", KEY, "/v", "MainProgram", "/f")
    check(w.reg_query(KEY) is not None, "uninstall key should remain")
    s.start()
    s.wait_form(s.WELCOME)
    leave_by_escape_enter(s)

    # A value that is not text: the default error box, then the welcome screen.
    w.reg_add(KEY, "MainProgram", "7", kind="REG_DWORD")
    s.start()
    box = wait_for(lambda: s.message_boxes(), 60, interval=0.3, what="the error box")[0]
    check(any("Invalid data type for 'MainProgram'" in t for t in box.texts), f"error box texts {box.texts}")
    check(box.title == "برنامه نصب ", f"error box caption {box.title!r}")
    s.key("Return")
    s.wait_form(s.WELCOME)
    leave_by_escape_enter(s)
sys.exit(0)
