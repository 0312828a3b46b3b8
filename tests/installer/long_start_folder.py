"""setup.exe under Wine and Xvfb, started from a medium whose folder path is
longer than the ANSI calls take (over 260 characters): the start folder
cannot be named, so the installer says so in its error box before any
screen is shown, and ends with exit code 0 after OK, nothing installed.
The same medium in a short folder starts as usual."""
import os
import shutil

import install_wine as iw
import instui
from instui import check, wait_for

env = iw.persian_env()
TEXT = ("مسير پوشه برنامه نصب بيش از 260 نويسه است و برنامه نصب نمي تواند فايلهاي ديسك نصب را پيدا كند. "
        "ديسك نصب را در پوشه اي با مسير كوتاه تر قرار دهيد.")

with instui.Session() as s:
    iw.make_medium(s.medium, {"data/a.txt": b"a"})
    # C:\medium\<10 folders of 29 characters>: 300 characters.
    deep = os.path.join(s.medium, *["d%02d" % i + "_" * 25 + "x" for i in range(10)])
    os.makedirs(os.path.dirname(deep))
    shutil.copytree(s.medium, deep, ignore=shutil.ignore_patterns("d00*"))
    win_path = "C:\\medium\\" + os.path.relpath(deep, s.medium).replace(os.sep, "\\")
    check(len(win_path) > 260, f"start folder of {len(win_path)} characters")

    s.proc = s.wine.popen(os.path.join(deep, "setup.exe"), display=s.display.display, cwd=deep, extra=env)
    box = wait_for(lambda: s.message_boxes(), 60, interval=0.3, what="the error box")[0]
    check(box.title == "برنامه نصب ", f"box title {box.title!r}")
    check(TEXT in " ".join(box.texts), f"box text {box.texts}")
    check(not s.shown(), f"screens shown under the box: {s.shown()}")
    s.screenshot("installer-long-start-folder.png")
    s.key("Return")
    rc = s.wait_exit(60)
    check(rc == 0, f"exit code {rc}")
    check(not os.path.exists(s.wine.unix_path("C:\\Kestorin")), "something was installed")

    # The same medium in a short folder: the welcome screen.
    s.start(extra=env)
    s.wait_form(s.WELCOME)
    check(not s.message_boxes(), "a box at a start from a short folder")
    s.key("Escape")
    s.wait_form(s.CONFIRM)
    s.key("Return")
    check(s.wait_exit() == 0, "exit code")
print("ok")
