"""Helpers of the main-form tests: start the reader in a private copy of the
demo install folder under its own Xvfb, find its main window, click the menu."""
import os
import shutil
import subprocess
import time

import xvfb
from xvfb import check, wait_for, read_trace, wait_trace, wait_exit, TestFailure  # noqa: F401

# Where main.swf's buttons lie (demo/menu_layout.h draws them there).
def book_button(n):
    i = n - 1
    return 642 - 240 * (i % 3) + 110, 150 + 72 * (i // 3) + 28

BAR = {"menu20": 0, "menu19": 1, "setting": 2, "mini": 3, "exit": 4}

def bar_button(arg):
    k = BAR[arg]
    return 792 - 180 * k + 80, 640 + 28


def reader():
    return os.path.join(xvfb.build_dir(), "bin", "Kestorin")


class Reader:
    """One run of the reader: its own display, install folder and trace file."""

    def __init__(self, d, cab=None, prepare=None, env=None):
        self.d = d
        self.cab = cab or xvfb.medium_copy(d.tmp)
        if prepare:
            prepare(self.cab)
        self.trace_file = os.path.join(d.tmp, "trace.txt")
        e = {"KESTORIN_TRACE": self.trace_file, "TMPDIR": d.tmp}
        if env:
            e.update(env)
        self.proc = d.popen([reader()], cwd=self.cab, env=e)

    def trace(self):
        return read_trace(self.trace_file)

    def wait(self, prefix, timeout=90):
        try:
            return wait_trace(self.trace_file, prefix, timeout)
        except TestFailure as e:
            raise TestFailure(f"{e}; trace so far: {self.trace()}; output: {self.output()}")

    def output(self):
        if self.proc.poll() is None:
            return "(running)"
        return self.proc.stdout.read().decode(errors="replace")[-4000:]

    def main_window(self, timeout=90):
        """The visible 1024x768 top-level window of the reader."""
        def find():
            out = self.d.xdo("search", "--onlyvisible", "--pid", self.proc.pid, check_rc=False)
            for w in (int(x) for x in out.split()):
                try:
                    if self.d.geometry(w)[2:] == (1024, 768):
                        return w
                except TestFailure:
                    pass
            return None
        return wait_for(find, timeout, what="the reader's 1024x768 main window")

    def menu(self, timeout=90):
        """Waits until the menu movie plays and the splash has gone; returns the main window."""
        self.wait("menu ready", timeout)
        if any(l.startswith("splash shown") for l in self.trace()):
            self.wait("splash closed", timeout)
        win = self.main_window(timeout)
        # The movie has painted: book 1's brown face is on the screen.
        x, y, _, _ = self.d.geometry(win)
        bx, by = book_button(1)
        wait_pixel(self.d, x + bx - 100, y + by, lambda c: c[0] > c[2] + 40, timeout, what="the menu picture")
        return win

    def click(self, win, xy):
        self.d.click(win, *xy)

    def exit_code(self, timeout=30):
        return wait_exit(self.proc, timeout)


class Steps:
    """Clicks on the reader's main window, each waited for by the trace line
    it leads to."""

    def __init__(self, d, r, win):
        self.d, self.r, self.win = d, r, win
        self.last = None

    def count(self, prefix):
        return sum(1 for line in self.r.trace() if line.startswith(prefix))

    def wait_more(self, prefix, before, what=None, timeout=60):
        def more():
            if self.count(prefix) > before:
                return True
            check(self.r.proc.poll() is None, f"the program ended: {self.r.trace()[-8:]}")
            return False
        try:
            wait_for(more, timeout, what=what or f"a new '{prefix}'")
        except TestFailure as e:
            raise TestFailure(f"{e}; trace: {self.r.trace()[-15:]}")

    def click(self, xy):
        # xdotool's synchronous move hangs when the pointer is already there.
        if xy == self.last:
            self.d.move(self.win, xy[0], xy[1] + 25)
        self.last = xy
        self.d.click(self.win, *xy)

    def step(self, xy, prefix):
        """Clicks and waits for the trace line the click leads to."""
        before = self.count(prefix)
        self.click(xy)
        self.wait_more(prefix, before)


def pixel(d, x, y):
    """The screen's colour at (x, y), from a screenshot (PIL)."""
    from PIL import Image
    path = os.path.join(d.tmp, "pixel.png")
    d.screenshot(path)
    with Image.open(path) as im:
        return im.convert("RGB").getpixel((x, y))


def wait_pixel(d, x, y, predicate, timeout=45, what="colour"):
    last = [None]
    def ok():
        last[0] = pixel(d, x, y)
        return predicate(last[0])
    try:
        return wait_for(ok, timeout, interval=0.3, what=what)
    except TestFailure as e:
        raise TestFailure(f"{e}: last {last[0]} at {x},{y}")


def close_request(d, win):
    """Sends the window system's close request (WM_DELETE_WINDOW) to a window,
    as a window manager does for Alt+F4 or its close button."""
    import ctypes
    import ctypes.util

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(d.display.encode())
    check(dpy, f"cannot open {d.display}")
    try:
        e = XEvent()
        e.xclient.type = 33  # ClientMessage
        e.xclient.window = win
        e.xclient.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        e.xclient.format = 32
        e.xclient.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        e.xclient.data[1] = 0  # CurrentTime
        check(x.XSendEvent(dpy, win, 0, 0, ctypes.byref(e)) != 0, "XSendEvent failed")
        x.XSync(dpy, 0)
    finally:
        x.XCloseDisplay(dpy)


def splash_window(d, r):
    """The reader's visible splash window (the demo's 520x320 picture)."""
    def find():
        for w in d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split():
            try:
                if d.geometry(int(w))[2:] == (520, 320):
                    return int(w)
            except TestFailure:
                pass
        return None
    return wait_for(find, 40, what="the splash window")
