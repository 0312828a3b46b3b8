"""A private X display for GUI tests, with xdotool and screenshots.

    with Display() as d:
        p = d.popen([reader], cwd=medium)
        win = d.wait_window("Kestorin")
        d.click(win, 100, 200)       # relative to the window
        d.key("Escape")
        d.screenshot("/tmp/x.png")

Each Display starts its own Xvfb (free display number chosen by Xvfb itself),
so tests can run in parallel. Display(wm=True) runs the window manager openbox
on it as a desktop has one: windows get frames with a close button, the
manager moves the keyboard between windows, and close_window() asks it to
close one as that button does.
"""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time


class TestFailure(AssertionError):
    pass


def check(cond, message):
    if not cond:
        raise TestFailure(message)


def wait_for(predicate, timeout=30.0, interval=0.1, what="condition"):
    """Polls until predicate() is truthy; returns its value or raises."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out after {timeout:.0f}s waiting for {what}")
        time.sleep(interval)


class Display:
    def __init__(self, width=1280, height=1024, depth=24, wm=False):
        self.size = (width, height, depth)
        self.wm = wm
        self.wm_proc = None
        self.proc = None
        self.display = None
        self.children = []
        self.tmp = tempfile.mkdtemp(prefix="kxvfb-")

    def __enter__(self):
        r, w = os.pipe()
        width, height, depth = self.size
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{width}x{height}x{depth}",
             "-nolisten", "tcp", "-noreset", "+extension", "RANDR"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        num = b""
        with os.fdopen(r, "rb") as f:
            while not num.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    break
                num += chunk
        check(num.strip(), "Xvfb did not report a display")
        self.display = ":" + num.decode().strip()
        if self.wm:
            self._start_wm()
        return self

    def _start_wm(self):
        # Its settings and cache in the display's own folder: the stock
        # configuration (Alt+F4 and the title bar's close button close the
        # active window), nothing from or into the user's home.
        home = os.path.join(self.tmp, "wm")
        os.makedirs(home, exist_ok=True)
        env = self.env({"XDG_CONFIG_HOME": home, "XDG_CACHE_HOME": home, "XDG_DATA_HOME": home})
        self.wm_proc = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        def running():
            check(self.wm_proc.poll() is None, f"openbox ended with {self.wm_proc.returncode}")
            r = subprocess.run(["wmctrl", "-m"], env=self.env(), capture_output=True, text=True, timeout=10)
            return r.returncode == 0 and "openbox" in r.stdout.lower()
        wait_for(running, 30, what="openbox on the display")

    def __exit__(self, *exc):
        for p in self.children:
            if p.poll() is None:
                p.kill()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
        if self.wm_proc and self.wm_proc.poll() is None:
            self.wm_proc.terminate()
            try:
                self.wm_proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.wm_proc.kill()
        if self.proc:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def env(self, extra=None):
        e = dict(os.environ)
        e["DISPLAY"] = self.display
        e.pop("WAYLAND_DISPLAY", None)
        e["QT_QPA_PLATFORM"] = "xcb"
        if os.geteuid() == 0:
            e["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        flags = e.get("QTWEBENGINE_CHROMIUM_FLAGS", "")
        if "--disable-gpu" not in flags:
            e["QTWEBENGINE_CHROMIUM_FLAGS"] = (flags + " --disable-gpu").strip()
        if extra:
            e.update(extra)
        return e

    def popen(self, args, cwd=None, env=None, **kw):
        kw.setdefault("stdout", subprocess.PIPE)
        kw.setdefault("stderr", subprocess.STDOUT)
        p = subprocess.Popen(args, cwd=cwd, env=self.env(env), **kw)
        self.children.append(p)
        return p

    def run(self, args, check_rc=True, timeout=30):
        r = subprocess.run(args, env=self.env(), capture_output=True, text=True, timeout=timeout)
        if check_rc and r.returncode != 0:
            raise TestFailure(f"{args[0]} failed ({r.returncode}): {r.stderr.strip()}")
        return r

    def xdo(self, *args, check_rc=True):
        return self.run(["xdotool", *map(str, args)], check_rc=check_rc).stdout

    def find_windows(self, name, only_visible=True):
        args = ["search"] + (["--onlyvisible"] if only_visible else []) + ["--name", name]
        out = self.xdo(*args, check_rc=False)
        return [int(x) for x in out.split()]

    def wait_window(self, name, timeout=60, only_visible=True):
        wins = wait_for(lambda: self.find_windows(name, only_visible), timeout, what=f"window '{name}'")
        return wins[-1]

    def windows_of(self, pid):
        """The visible windows of a process (the clients, not the manager's frames)."""
        out = self.xdo("search", "--onlyvisible", "--pid", pid, check_rc=False)
        return [int(x) for x in out.split()]

    def new_windows(self, pid, before, min_width=50):
        """The visible windows of a process not in `before` and wider than
        min_width (a window gone meanwhile is left out), or None."""
        found = []
        for w in set(self.windows_of(pid)) - set(before):
            try:
                if self.geometry(w)[2] > min_width:
                    found.append(w)
            except TestFailure:
                pass
        return sorted(found) or None

    def close_window(self, win):
        """Asks the window manager to close a window as its title bar's close
        button does (wmctrl: _NET_CLOSE_WINDOW, which the manager turns into
        WM_DELETE_WINDOW)."""
        check(self.wm_proc is not None, "close_window needs Display(wm=True)")
        self.run(["wmctrl", "-i", "-c", hex(win)])

    def active_window(self):
        """The window the manager (or the last focus call) made active, or None."""
        r = self.run(["xdotool", "getactivewindow"], check_rc=False)
        return int(r.stdout) if r.returncode == 0 and r.stdout.strip() else None

    def geometry(self, win):
        out = self.xdo("getwindowgeometry", "--shell", win)
        vals = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(vals["X"]), int(vals["Y"]), int(vals["WIDTH"]), int(vals["HEIGHT"])

    def pointer(self):
        out = self.xdo("getmouselocation", "--shell")
        vals = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(vals["X"]), int(vals["Y"])

    def move_to(self, x, y):
        """Moves the pointer to screen (x, y); `mousemove --sync` waits for a
        motion event, which never comes when the pointer is already there."""
        if self.pointer() != (x, y):
            self.xdo("mousemove", "--sync", x, y)

    def click(self, win, x, y, button=1, double=False):
        """Clicks at (x, y) relative to the window's top-left corner."""
        wx, wy, _, _ = self.geometry(win)
        self.move_to(wx + x, wy + y)
        time.sleep(0.05)
        self.xdo("click", *(["--repeat", "2", "--delay", "80"] if double else []), button)

    def move(self, win, x, y):
        wx, wy, _, _ = self.geometry(win)
        self.move_to(wx + x, wy + y)

    def key(self, *keys, win=None):
        if win is not None:
            self.xdo("windowfocus", "--sync", win, check_rc=False)
        self.xdo("key", "--delay", "50", *keys)

    def type(self, text, win=None):
        """Types text. `xdotool type` binds a letter missing from the keymap to
        a spare keycode and unbinds it right after the key's release: a busy
        client that reads the keymap late sees nothing there and drops the
        letter. So letters outside ASCII are bound once, for good, and
        pressed by their keysym."""
        if win is not None:
            self.xdo("windowfocus", "--sync", win, check_rc=False)
        if not text.isascii():
            self._bind(text)
        run = ""
        for i, ch in enumerate(text):
            if ch.isascii():
                run += ch
                if i + 1 < len(text) and text[i + 1].isascii():
                    continue
                self.xdo("type", "--delay", "30", run)
                run = ""
            else:
                self.xdo("key", "--delay", "30", f"U{ord(ch):04X}")

    def _bind(self, text):
        """Gives every letter of text (and the Persian alphabet) a keycode of
        its own in this display's keymap, and waits until the server has it."""
        bound = getattr(self, "_bound", set())
        want = sorted(({ord(c) for c in text if not c.isascii()} | PERSIAN) - bound)
        if not want:
            return
        x = _xlib()
        dpy = x.XOpenDisplay(self.display.encode())
        check(dpy, f"cannot open {self.display}")
        try:
            lo, hi = ctypes.c_int(), ctypes.c_int()
            x.XDisplayKeycodes(dpy, ctypes.byref(lo), ctypes.byref(hi))
            per = ctypes.c_int()
            count = hi.value - lo.value + 1
            syms = x.XGetKeyboardMapping(dpy, lo.value, count, ctypes.byref(per))
            # Spare keycodes: those with no symbol at all, then those holding
            # only vendor keys (media and the like, 0x1008xxxx), which no test presses.
            def spare(k, vendor):
                row = [syms[k * per.value + j] for j in range(per.value)]
                return all(s == 0 or (vendor and s & 0xFFFF0000 == 0x10080000) for s in row)
            free = [lo.value + k for k in reversed(range(count)) if spare(k, False)] + \
                   [lo.value + k for k in reversed(range(count)) if spare(k, True) and not spare(k, False)]
            x.XFree(syms)
            free = [k for k in free if k not in getattr(self, "_used", set())]
            check(len(free) >= len(want), f"only {len(free)} spare keycodes for {len(want)} letters")
            used = getattr(self, "_used", set())
            for code, cp in zip(free, want):
                sym = (ctypes.c_ulong * 1)(0x01000000 | cp)
                x.XChangeKeyboardMapping(dpy, code, 1, sym, 1)
                used.add(code)
            x.XSync(dpy, 0)
            self._used = used
            self._bound = bound | set(want)
        finally:
            x.XCloseDisplay(dpy)

    def screenshot(self, path):
        self.run(["import", "-window", "root", path], timeout=60)
        return path

    def pixel(self, x, y):
        """The screen's colour at (x, y) as an (r, g, b) tuple."""
        r = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                           env=self.env(), capture_output=True, timeout=60)
        if r.returncode != 0 or len(r.stdout) < 3:
            raise TestFailure(f"cannot read the pixel at {x},{y}: {r.stderr.decode(errors='replace')}")
        return tuple(r.stdout[:3])


# The Persian letters, the Arabic-Indic and Persian digits, and the
# zero-width non-joiner.
PERSIAN = set(range(0x0621, 0x064B)) | set(range(0x0660, 0x066A)) | set(range(0x06F0, 0x06FA)) | \
    {0x060C, 0x061B, 0x061F, 0x067E, 0x0686, 0x0698, 0x06A9, 0x06AF, 0x06CC, 0x200C}

_XLIB = None


def _xlib():
    global _XLIB
    if _XLIB is None:
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        _XLIB = x
    return _XLIB


def wait_exit(proc, timeout=30):
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise TestFailure(f"process {proc.args[0]} did not end within {timeout}s")


def read_trace(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []


def wait_trace(path, prefix, timeout=30):
    """Waits until the trace file has a line starting with prefix; returns it."""
    def found():
        for line in read_trace(path):
            if line.startswith(prefix):
                return line
        return None
    return wait_for(found, timeout, what=f"trace line '{prefix}'")


def build_dir():
    return os.environ.get("KESTORIN_BUILD_DIR") or os.path.join(source_dir(), "build", "native")


def source_dir():
    return os.environ.get("KESTORIN_SOURCE_DIR") or os.path.abspath(
        os.path.join(os.path.dirname(__file__), "..", ".."))


def medium_copy(dest_parent=None):
    """A private copy of the demo medium's install tree (build/medium/CAB)."""
    src = os.path.join(source_dir(), "build", "medium", "CAB")
    check(os.path.isdir(src), f"demo medium missing: {src} (run scripts/build)")
    dest = tempfile.mkdtemp(prefix="kmedium-", dir=dest_parent)
    dest = os.path.join(dest, "CAB")
    shutil.copytree(src, dest, symlinks=False)
    return dest
