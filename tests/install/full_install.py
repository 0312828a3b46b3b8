"""setup.exe under Wine and Xvfb, driven by clicks at the screens'
rectangles: a full install from a test medium with every result checked,
then a second run that starts the installed Kestorin.EXE and exits 0."""
import os

import install_wine as iw
import instui
from checks import TREE, check_install
from instui import check, wait_for

env = iw.persian_env()

with instui.Session() as s:
    w = s.wine
    iw.make_medium(s.medium, TREE)

    def start():
        s.proc = w.popen(os.path.join(s.medium, "setup.exe"), display=s.display.display, cwd=s.medium, extra=env)

    start()
    s.wait_form(s.WELCOME)
    s.click(s.WELCOME, instui.FORM1_NEXT)
    s.wait_only(s.PATH)
    check(s.text(s.PATH, instui.PATH_LABEL) == "C:\\Kestorin", "default install folder")
    s.click(s.PATH, instui.NEXT)

    # The finish state: only the finish picture and its exit area.
    wait_for(lambda: s.control(s.PATH, instui.OK_EXIT).visible, 300, interval=0.5, what="the finish picture")
    c = s.form(s.PATH).controls
    for cid in (instui.NEXT, instui.CANCEL, instui.CHANGE, instui.PATH_LABEL, instui.GROUP, instui.GAUGE,
                instui.WAIT, instui.FILE_NAME):
        check(not c[cid].visible, f"control {cid} shown after the install")
    check(not s.message_boxes(), "a message box after the install")
    s.screenshot("install-finished.png")

    # [exit] ends the installer with 0.
    s.click(s.PATH, instui.OK_EXIT)
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc} after [exit]")
    w.wait_idle()
    check_install(w, s.medium, w.unix_path("C:\\Kestorin"), env)

    # A second run finds the uninstall entry and starts the installed program.
    start()
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc} of the second run")
    started = wait_for(lambda: (iw.reg_values(w, r"HKCU\Software\Kestorin Test\Kestorin") or {}).get("StartedIn"),
                       60, what="Kestorin.EXE to start")
    values = iw.reg_values(w, r"HKCU\Software\Kestorin Test\Kestorin")
    check(started.rstrip("\\").lower() == "c:\\kestorin", f"working folder {started!r}")
    check(values.get("Program", "").lower() == "c:\\kestorin\\kestorin.exe", f"program {values}")
print("ok")
