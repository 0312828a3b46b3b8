"""The folder chooser: opened on the parent of the install path, browsed by
double clicks, [confirm] and Enter write the chosen folder + the product
folder into the path, [cancel] and Escape leave it; the folder label
shortens a long folder, the path keeps it whole; a parent that is gone
opens on C:\\; the disk figures are grouped by thousands."""
import os
import re
import shutil
import sys
import time

import instui
from instui import check, wait_for

LONG = ["A rather long folder name for the label", "Another long folder name", "deeper still"]


def label(s):
    return s.text(s.CHOOSER, instui.LABEL2)


def open_row(s, name):
    """Double-clicks the folder list's row `name`."""
    lst = s.control(s.CHOOSER, instui.FOLDERS)
    check(name in lst.items, f"no row {name!r} in {lst.items}")
    i = lst.items.index(name)
    before = label(s)
    s.click_at(s.CHOOSER, lst.x + 60, lst.y + 2 + i * 17 + 8, double=True)
    wait_for(lambda: label(s) != before, 20, interval=0.3, what=f"folder {name!r} opened")


def open_chooser(s, expect_label):
    """[change program path]; `expect_label` is the folder label's text or a test of it."""
    s.click(s.PATH, instui.CHANGE)
    s.wait_form(s.CHOOSER)
    test = expect_label if callable(expect_label) else (lambda t: t == expect_label)
    wait_for(lambda: test(label(s)), 20, interval=0.3, what=f"chooser on {expect_label!r} (shows {label(s)!r})")


def path(s):
    return s.text(s.PATH, instui.PATH_LABEL)


with instui.Session() as s:
    c = s.wine.drive_c
    os.makedirs(os.path.join(c, "Games", "Deep"))
    os.makedirs(os.path.join(c, "Games", *LONG))
    # Drive X: names a folder that is not there: a drive that is not ready.
    os.symlink(os.path.join(s.wine.root, "no-such-medium"), os.path.join(s.wine.prefix, "dosdevices", "x:"))
    s.start()
    s.wait_form(s.WELCOME)
    s.key("Return")
    s.wait_only(s.PATH)

    # Opened on the parent of C:\Kestorin: C:\, the drive list on C:.
    open_chooser(s, "C:\\")
    f4 = s.form(s.CHOOSER)
    drives = f4.controls[instui.DRIVES]
    check(drives.selected is not None and drives.items[drives.selected].startswith("C:"),
          f"drive list {drives.items} selected {drives.selected}")
    check(all(d == d.upper() for d in drives.items), f"drive names not upper case: {drives.items}")
    for cid in (instui.DISK_KOL, instui.DISK_FREE):
        fig = f4.controls[cid].text
        check(re.fullmatch(r"[1-9]\d{0,2}(,\d{3})*", fig), f"disk figure {fig!r}")
    total = int(f4.controls[instui.DISK_KOL].text.replace(",", ""))
    free = int(f4.controls[instui.DISK_FREE].text.replace(",", ""))
    st = os.statvfs(c)
    check(abs(total - st.f_blocks * st.f_frsize // 1024) <= total // 100 + 1, f"total {total} KB")
    check(0 < free <= total, f"free {free} KB of {total}")
    check(f4.controls[instui.LABEL1].text == "مقدار ظرفيت كل ديسك:", "total caption")
    check(f4.controls[instui.LABEL7].text == ":مقدار فضاي خالي", "free caption")
    s.screenshot("installer-chooser.png")
    below = s.pixel(2, 2)
    check(s.pixel(f4.x + 5, f4.y + 5) == below, "chooser corner should be see-through")

    # Browse into C:\Games and confirm.
    open_row(s, "Games")
    check(label(s) == "C:\\Games", label(s))
    check(s.control(s.CHOOSER, instui.FOLDERS).items[:2] == ["C:\\", "Games"], "folder rows")
    s.click(s.CHOOSER, instui.CHOOSER_OK)
    s.wait_hidden(s.CHOOSER)
    check(path(s) == "C:\\Games\\Kestorin", f"path after confirm {path(s)!r}")
    # [previous step], then Enter on the welcome screen: the chosen folder is kept.
    s.click(s.PATH, instui.CANCEL)
    s.wait_only(s.WELCOME)
    s.key("Return")
    s.wait_only(s.PATH)
    check(path(s) == "C:\\Games\\Kestorin", f"path after going back {path(s)!r}")

    # Reopened on the parent of the path; Escape after browsing leaves it.
    open_chooser(s, "C:\\Games")
    open_row(s, "Deep")
    s.key("Escape")
    s.wait_hidden(s.CHOOSER)
    check(path(s) == "C:\\Games\\Kestorin", f"path after Escape {path(s)!r}")
    # [cancel] likewise, and the next opening is the parent again.
    open_chooser(s, "C:\\Games")
    open_row(s, "Deep")
    s.click(s.CHOOSER, instui.CHOOSER_CANCEL)
    s.wait_hidden(s.CHOOSER)
    check(path(s) == "C:\\Games\\Kestorin", "path after [cancel]")

    # Enter takes the current folder.
    open_chooser(s, "C:\\Games")
    open_row(s, "Deep")
    s.key("Return")
    s.wait_hidden(s.CHOOSER)
    check(path(s) == "C:\\Games\\Deep\\Kestorin", f"path after Enter {path(s)!r}")

    # A parent that is gone: the chooser opens on C:\.
    shutil.rmtree(os.path.join(c, "Games", "Deep"))
    open_chooser(s, "C:\\")

    # A folder wider than the label: shortened there, whole in the path.
    open_row(s, "Games")
    for name in LONG:
        open_row(s, name)
    shown = label(s)
    full = "C:\\Games\\" + "\\".join(LONG)
    check("..." in shown and shown.endswith(LONG[-1]) and shown != full, f"label {shown!r}")
    s.screenshot("installer-chooser-long.png")
    s.click(s.CHOOSER, instui.CHOOSER_OK)
    s.wait_hidden(s.CHOOSER)
    check(path(s) == full + "\\Kestorin", f"long path {path(s)!r}")

    # The root of a drive: one backslash.
    open_chooser(s, lambda t: t.startswith("C:\\...") and t.endswith("\\" + LONG[-1]))
    open_row(s, "C:\\")
    s.click(s.CHOOSER, instui.CHOOSER_OK)
    s.wait_hidden(s.CHOOSER)
    check(path(s) == "C:\\Kestorin", f"root path {path(s)!r}")

    # A drive that is not ready: the platform's error in the default error
    # box; the drive list shows it, the folder list and figures stay, and
    # [confirm] takes the folder the list still holds.
    open_chooser(s, "C:\\")
    figures = (s.text(s.CHOOSER, instui.DISK_KOL), s.text(s.CHOOSER, instui.DISK_FREE))
    s.key("x")  # the drive list has the focus
    box = wait_for(lambda: s.message_boxes(), 30, interval=0.3, what="the error box")[0]
    check(box.title == "برنامه نصب " and len([t for t in box.texts if t and t != "OK"]) == 1,
          f"error box {box.title!r} {box.texts}")
    s.screenshot("installer-chooser-not-ready.png")
    s.key("Return")
    wait_for(lambda: not s.message_boxes(), 30, interval=0.3, what="the error box to close")
    f4 = s.form(s.CHOOSER)
    drives = f4.controls[instui.DRIVES]
    check(drives.items[drives.selected].startswith("X:"), f"drive list shows {drives.items[drives.selected]!r}")
    check(f4.controls[instui.LABEL2].text == "C:\\", "folder label unchanged")
    check(f4.controls[instui.DISK_KOL].text == figures[0], "total figure unchanged")
    s.click(s.CHOOSER, instui.CHOOSER_OK)
    s.wait_hidden(s.CHOOSER)
    check(path(s) == "C:\\Kestorin", f"path after the not-ready drive {path(s)!r}")

    s.key("Escape")
    s.wait_form(s.CONFIRM)
    s.key("Return")
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc}")
sys.exit(0)
