"""setup.exe under Wine and Xvfb: a medium without its CAB folder, and one
holding a file of 2 GiB, are refused before anything is written, with the
default error box in Persian; OK leaves the screen as it was."""
import os
import shutil

import install_wine as iw
import instui
from checks import TREE
from instui import check, wait_for

env = iw.persian_env()

NO_CAB = "پوشه CAB در ديسك نصب وجود ندارد. هيچ فايلي نصب نشد."
TOO_LARGE = ("حجم فايل data\\huge.bin دو گيگابايت يا بيشتر است و برنامه نصب نمي تواند آن را نصب كند. "
             "هيچ فايلي نصب نشد.")


def no_cab(medium):
    shutil.rmtree(os.path.join(medium, "CAB"))


def huge_file(medium):
    # Sparse: the scan reads the size only, and refuses before any copy.
    with open(os.path.join(medium, "CAB", "data", "huge.bin"), "wb") as f:
        f.truncate(2 ** 31)


for name, spoil, want in (("no-cab", no_cab, NO_CAB), ("huge-file", huge_file, TOO_LARGE)):
    with instui.Session() as s:
        w = s.wine
        iw.make_medium(s.medium, TREE)
        spoil(s.medium)
        box = s.install_to_error_box(extra=env)
        check(box.title == "برنامه نصب ", f"{name}: error box title {box.title!r}")
        check(want in " ".join(box.texts), f"{name}: error box text {box.texts}")
        s.screenshot(f"refusal-{name}.png")

        s.key("Return")
        wait_for(lambda: not s.message_boxes(), 30, what="the error box to close")
        check(s.proc.poll() is None, f"{name}: the installer ended after the refusal")
        check(not os.path.exists(w.unix_path("C:\\Kestorin")), f"{name}: the install folder was made")
        s.key("Escape")
        s.wait_form(s.CONFIRM)
        s.key("Return")
        rc = s.wait_exit()
        check(rc == 0, f"{name}: exit code {rc}")
print("ok")
