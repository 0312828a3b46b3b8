"""Private Wine prefixes for Windows tests.

A template prefix is made once (scripts/test makes it before ctest; otherwise
the first test makes it under a lock) and each test works on a copy:

    with Prefix() as w:
        r = w.run(exe, "arg")                 # waits, returns CompletedProcess
        p = w.popen(exe, display=d.display)   # a GUI program under an Xvfb
        w.reg_query(r"HKLM\\Software\\X", "Value")

Environment kept quiet and self-contained: WINEDEBUG=-all, no menu builder,
no mono/gecko, private HOME and TMPDIR; X11 driver windows unmanaged (no 2 s
wait on each window close without a window manager).
"""
import fcntl
import os
import re
import shutil
import subprocess
import tempfile
import time

TEMPLATE = os.environ.get("KESTORIN_WINE_TEMPLATE") or os.path.join(
    tempfile.gettempdir(), "kestorin-wine-template")


def base_env(prefix, home):
    e = dict(os.environ)
    e.update({
        "WINEPREFIX": prefix,
        "WINEARCH": "win64",
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree=d;mshtml=d",
        "HOME": home,
        "TMPDIR": os.path.join(home, "tmp"),
        "LANG": "C.UTF-8",
    })
    e.pop("DISPLAY", None)
    return e


def ensure_template():
    """Creates the template prefix once (under a lock); returns its path."""
    os.makedirs(os.path.dirname(TEMPLATE), exist_ok=True)
    with open(TEMPLATE + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(os.path.join(TEMPLATE, ".ready")):
            return TEMPLATE
        shutil.rmtree(TEMPLATE, ignore_errors=True)
        os.makedirs(TEMPLATE)
        prefix = os.path.join(TEMPLATE, "prefix")
        home = os.path.join(TEMPLATE, "home")
        os.makedirs(os.path.join(home, "tmp"))
        env = base_env(prefix, home)
        subprocess.run(["wineboot", "-i"], env=env, check=True, capture_output=True, timeout=300)
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                        "/d", "N", "/f"], env=env, check=True, capture_output=True, timeout=120)
        subprocess.run(["wineserver", "-w"], env=env, timeout=300)
        open(os.path.join(TEMPLATE, ".ready"), "w").close()
        return TEMPLATE


class Prefix:
    def __init__(self):
        self.root = None

    def __enter__(self):
        template = ensure_template()
        self.root = tempfile.mkdtemp(prefix="kwine-")
        subprocess.run(["cp", "-a", os.path.join(template, "prefix"), os.path.join(self.root, "prefix")],
                       check=True)
        subprocess.run(["cp", "-a", os.path.join(template, "home"), os.path.join(self.root, "home")],
                       check=True)
        self.prefix = os.path.join(self.root, "prefix")
        self.home = os.path.join(self.root, "home")
        # Wine links the user's Desktop and Documents into $HOME; the copied
        # links still point into the template's home: make them local.
        user_dir = os.path.join(self.prefix, "drive_c", "users")
        for dirpath, dirnames, filenames in os.walk(user_dir):
            for name in dirnames + filenames:
                p = os.path.join(dirpath, name)
                if os.path.islink(p) and os.readlink(p).startswith(template):
                    target = os.readlink(p).replace(os.path.join(template, "home"), self.home)
                    os.makedirs(target, exist_ok=True)
                    os.unlink(p)
                    os.symlink(target, p)
        return self

    def __exit__(self, *exc):
        subprocess.run(["wineserver", "-k"], env=self.env(), capture_output=True)
        subprocess.run(["wineserver", "-w"], env=self.env(), capture_output=True, timeout=60)
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def env(self, display=None, extra=None):
        e = base_env(self.prefix, self.home)
        if display:
            e["DISPLAY"] = display
        if extra:
            e.update(extra)
        return e

    @property
    def drive_c(self):
        return os.path.join(self.prefix, "drive_c")

    def unix_path(self, win_path):
        """C:\\x\\y -> the Unix path inside the prefix (drive C only)."""
        p = win_path.replace("\\", "/")
        if len(p) >= 2 and p[1] == ":":
            check_drive = p[0].lower()
            if check_drive != "c":
                raise ValueError("only drive C is mapped: " + win_path)
            p = p[2:]
        return os.path.join(self.drive_c, p.lstrip("/"))

    def run(self, exe, *args, display=None, cwd=None, timeout=120, extra=None):
        return subprocess.run(["wine", exe, *args], env=self.env(display, extra), cwd=cwd,
                              capture_output=True, timeout=timeout)

    def popen(self, exe, *args, display=None, cwd=None, extra=None):
        return subprocess.Popen(["wine", exe, *args], env=self.env(display, extra), cwd=cwd,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def reg_query(self, key, value=None):
        """The data of a registry value as text, or None when it is missing."""
        args = ["wine", "reg", "query", key] + (["/v", value] if value is not None else [])
        r = subprocess.run(args, env=self.env(), capture_output=True, timeout=120)
        if r.returncode != 0:
            return None
        out = r.stdout.decode("utf-8", "replace")
        if value is None:
            return out
        for line in out.splitlines():
            # "    <name, may hold blanks>    REG_SZ    <data>"
            m = re.match(r"^\s+(.*?)\s+(REG_[A-Z_]+)(?:\s+(.*))?$", line)
            if m and m.group(1).lower() == value.lower():
                return m.group(3) or ""
        return None

    def reg_add(self, key, value, data, kind="REG_SZ"):
        r = subprocess.run(["wine", "reg", "add", key, "/v", value, "/t", kind, "/d", data, "/f"],
                           env=self.env(), capture_output=True, timeout=120)
        if r.returncode != 0:
            raise RuntimeError("reg add failed: " + r.stderr.decode("utf-8", "replace"))

    def wait_idle(self, timeout=60):
        """Waits until every program of the prefix has ended (registry flushed)."""
        subprocess.run(["wineserver", "-w"], env=self.env(), capture_output=True, timeout=timeout)


def win32_bin():
    d = os.environ.get("KESTORIN_WIN32_DIR") or os.path.join(
        os.path.dirname(__file__), "..", "..", "build", "win32")
    return os.path.join(d, "bin")


def wait_until(predicate, timeout=30.0, interval=0.2):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        v = predicate()
        if v:
            return v
        time.sleep(interval)
    return None
