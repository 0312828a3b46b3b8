"""setup.exe under Wine and Xvfb without one of its screen pictures: each
picture missing, empty or not a picture at all, and two missing at once.
One error box names every picture that could not be read; after OK the
installer ends with exit code 0, no screen having been shown and nothing
installed. Never a process left running with nothing on the screen."""
import os

import install_wine as iw
import instui
from instui import check, wait_for

env = iw.persian_env()

PICTURES = ["welcome.gif", "path.gif", "chooser.gif", "confirm.gif", "finish.gif", "finish2.gif"]
HEAD = "تصوير صفحه هاي برنامه نصب خوانده نمي شود:"
TAIL = "برنامه نصب بسته مي شود. هيچ فايلي نصب نشد."


def missing(path):
    os.remove(path)


def empty(path):
    open(path, "wb").close()


def garbage(path):
    with open(path, "wb") as f:
        f.write(b"this is not a picture\n" * 200)


def refused(s, spoiled, shot=None):
    """Starts setup.exe and checks the box that names the spoiled pictures."""
    s.start(extra=env)
    box = wait_for(lambda: s.message_boxes(), 60, interval=0.3, what="the error box")[0]
    text = "\n".join(box.texts)
    check(box.title == "برنامه نصب ", f"{spoiled}: box title {box.title!r}")
    check(HEAD in text and TAIL in text, f"{spoiled}: box text {box.texts}")
    named = [p for p in PICTURES if "\\Setup\\" + p in text]
    check(named == spoiled, f"{spoiled}: the box names {named}")
    check(not s.shown(), f"{spoiled}: screens shown under the box: {s.shown()}")
    if shot:
        s.screenshot(shot)
    s.key("Return")
    rc = s.wait_exit(60)
    check(rc == 0, f"{spoiled}: exit code {rc}")
    check(not os.path.exists(s.wine.unix_path("C:\\Kestorin")), f"{spoiled}: something was installed")


with instui.Session() as s:
    setup = os.path.join(s.medium, "Setup")
    originals = {p: open(os.path.join(setup, p), "rb").read() for p in PICTURES}
    for picture in PICTURES:
        for spoil in (missing, empty, garbage):
            spoil(os.path.join(setup, picture))
            refused(s, [picture], shot=f"installer-picture-{spoil.__name__}.png" if picture == "path.gif" else None)
            with open(os.path.join(setup, picture), "wb") as f:
                f.write(originals[picture])

    # Every picture that fails is named, not only the first.
    for picture in ("welcome.gif", "confirm.gif"):
        missing(os.path.join(setup, picture))
    refused(s, ["welcome.gif", "confirm.gif"])
print("ok")
