"""setup.exe under Wine and Xvfb: a medium in a private prefix, the probe
that reads the installer's windows from outside, clicks at the screens'
rectangles (client pixels of the centred window) and keys.

    with Session() as s:
        s.start()
        s.wait_form(s.WELCOME)
        s.click_rect(s.WELCOME, (474, 533, 83, 35))
        s.wait_form(s.PATH)
        assert s.text(s.PATH, 301) == "C:\\Kestorin"
"""
import os
import shutil
import subprocess
import time

import wine
import xvfb
from xvfb import check, wait_for, TestFailure

# Window captions (UTF-8 as the probe prints them).
WELCOME = "نصب برنامه "
PATH = "مسير نصب برنامه"
CHOOSER = "تعيين مسير نصب "
CONFIRM = " "

# Control ids (installer/win32/ids.h).
FORM1_NEXT = 101
PATH_LABEL, CHANGE, GROUP, NEXT, CANCEL, OK_EXIT, GAUGE, WAIT, FILE_NAME = range(301, 310)
LABEL2, DRIVES, FOLDERS, LABEL1, DISK_KOL, LABEL6, LABEL7, DISK_FREE, LABEL4, CHOOSER_OK, CHOOSER_CANCEL = range(401, 412)
CONFIRM_OK, CONFIRM_CANCEL = 501, 502

# The hot areas' rectangles (left, top, width, height).
RECTS = {
    (WELCOME, FORM1_NEXT): (474, 533, 83, 35),
    (PATH, CHANGE): (305, 381, 128, 26),
    (PATH, NEXT): (466, 536, 82, 29),
    (PATH, CANCEL): (361, 537, 83, 29),
    (PATH, OK_EXIT): (220, 595, 84, 30),
    (CHOOSER, CHOOSER_OK): (415, 584, 85, 27),
    (CHOOSER, CHOOSER_CANCEL): (311, 585, 82, 25),
    (CONFIRM, CONFIRM_OK): (467, 393, 86, 27),
    (CONFIRM, CONFIRM_CANCEL): (363, 393, 85, 25),
}


class Window:
    def __init__(self, fields):
        self.hwnd = int(fields[1])
        self.cls = fields[2]
        self.visible = fields[3] == "1"
        self.enabled = fields[4] == "1"
        self.x, self.y, self.w, self.h = map(int, fields[5:9])
        self.xid = int(fields[9])
        self.title = fields[10] if len(fields) > 10 else ""
        self.controls = {}
        self.texts = []  # static texts of a message box


class Control:
    def __init__(self, fields):
        self.hwnd = int(fields[1])
        self.id = int(fields[2])
        self.cls = fields[3]
        self.visible = fields[4] == "1"
        self.x, self.y, self.w, self.h = map(int, fields[5:9])
        self.text = fields[9] if len(fields) > 9 else ""
        self.items = []
        self.selected = None


def parse(out):
    windows = []
    current = None
    for line in out.splitlines():
        f = line.split("\t")
        if f[0] == "W":
            current = Window(f)
            windows.append(current)
        elif f[0] == "C" and current:
            c = Control(f)
            current.controls[c.id] = c
            current.texts.append(c.text)
        elif f[0] == "I" and current:
            c = current.controls.get(int(f[1]))
            if c is not None:
                c.items.append(f[4] if len(f) > 4 else "")
                if f[3] == "1":
                    c.selected = len(c.items) - 1
    return windows


class Session:
    WELCOME, PATH, CHOOSER, CONFIRM = WELCOME, PATH, CHOOSER, CONFIRM

    def __init__(self):
        self.proc = None

    def __enter__(self):
        self.wine = wine.Prefix().__enter__()
        try:
            self.display = xvfb.Display().__enter__()
        except Exception:
            self.wine.__exit__(None, None, None)
            raise
        bin_dir = wine.win32_bin()
        self.medium = os.path.join(self.wine.drive_c, "medium")
        os.makedirs(self.medium)
        shutil.copy(os.path.join(bin_dir, "setup.exe"), self.medium)
        pictures = os.path.join(xvfb.source_dir(), "build", "medium", "Setup")
        check(os.path.isdir(pictures), f"screen pictures missing: {pictures} (run scripts/build)")
        shutil.copytree(pictures, os.path.join(self.medium, "Setup"))
        self.probe_exe = os.path.join(self.wine.drive_c, "setupprobe.exe")
        shutil.copy(os.path.join(bin_dir, "setupprobe.exe"), self.probe_exe)
        return self

    def __exit__(self, *exc):
        try:
            self.display.__exit__(*exc)
        finally:
            self.wine.__exit__(*exc)
        return False

    # -- running ----------------------------------------------------------
    def start(self, cwd=None, extra=None):
        self.proc = self.wine.popen(os.path.join(self.medium, "setup.exe"), display=self.display.display,
                                    cwd=cwd or self.medium, extra=extra)
        return self.proc

    def install_to_error_box(self, extra=None):
        """Starts setup.exe, goes through the welcome and install-path screens
        and returns the error box that the install sequence shows."""
        self.start(extra=extra)
        self.wait_form(WELCOME)
        self.click(WELCOME, FORM1_NEXT)
        self.wait_only(PATH)
        self.click(PATH, NEXT)
        return wait_for(lambda: self.message_boxes(), 300, interval=0.5, what="the error box")[0]

    def wait_exit(self, timeout=60):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"setup.exe did not end within {timeout}s")

    def windows(self):
        for attempt in range(3):
            try:
                r = self.wine.run(self.probe_exe, "list", display=self.display.display, timeout=30)
            except subprocess.TimeoutExpired:
                continue
            out = r.stdout.decode("utf-8", "replace")
            if "END" in out:
                return parse(out)
        raise TestFailure("the window probe did not answer")

    def form(self, title):
        for w in self.windows():
            if w.cls == "KestorinSetupForm" and w.title == title:
                return w
        raise TestFailure(f"no form '{title}'")

    def shown(self):
        """Titles of the visible screens."""
        return sorted(w.title for w in self.windows() if w.cls == "KestorinSetupForm" and w.visible)

    def wait_form(self, title, timeout=60):
        def visible():
            for w in self.windows():
                if w.cls == "KestorinSetupForm" and w.title == title and w.visible:
                    return w
            return None
        return wait_for(visible, timeout, interval=0.3, what=f"screen '{title!r}'")

    def wait_hidden(self, title, timeout=30):
        wait_for(lambda: not self.form(title).visible, timeout, interval=0.3, what=f"'{title!r}' hidden")

    def wait_only(self, title, timeout=30):
        wait_for(lambda: self.shown() == [title], timeout, interval=0.3, what=f"only '{title!r}' shown")

    def control(self, title, cid):
        return self.form(title).controls[cid]

    def text(self, title, cid):
        return self.control(title, cid).text

    def hints(self):
        """Texts of the hints shown now."""
        return [w.title for w in self.windows() if w.cls == "tooltips_class32" and w.visible]

    def hover(self, title, cid):
        x, y, width, height = RECTS[(title, cid)]
        w = self.form(title)
        self.display.xdo("mousemove", "--sync", w.x + x + width // 2, w.y + y + height // 2)

    def message_boxes(self):
        return [w for w in self.windows() if w.cls == "#32770" and w.visible]

    # -- acting -----------------------------------------------------------
    def click_at(self, title, x, y, double=False):
        w = self.form(title)
        self.display.xdo("mousemove", "--sync", w.x + x, w.y + y)
        time.sleep(0.1)
        self.display.xdo("click", *(["--repeat", "2", "--delay", "80"] if double else []), "1")

    def click(self, title, cid, double=False):
        """Clicks the middle of a hot area's rectangle."""
        x, y, width, height = RECTS[(title, cid)]
        self.click_at(title, x + width // 2, y + height // 2, double)

    def key(self, name):
        self.display.xdo("key", name)

    def close(self, title):
        """The system's close command, as Alt+F4 or the task bar send it."""
        w = self.form(title)
        self.wine.run(self.probe_exe, "close", str(w.hwnd), display=self.display.display)

    def screenshot(self, name):
        out = os.environ.get("KESTORIN_SCREENSHOTS") or os.path.join(xvfb.build_dir(), "screenshots")
        os.makedirs(out, exist_ok=True)
        return self.display.screenshot(os.path.join(out, name))

    def pixel(self, x, y):
        """The screen's colour at (x, y) as an (r, g, b) tuple."""
        r = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                           env=self.display.env(), capture_output=True, timeout=60)
        check(r.returncode == 0 and len(r.stdout) >= 3, "screen grab failed")
        return tuple(r.stdout[:3])
