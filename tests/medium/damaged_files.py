"""The reader on copies of the demo medium with each file it reads in turn
missing, empty, replaced by garbage or by something that is no plain file
(a FIFO, a link to /dev/zero), the movie cut to its first half, and with the
content table cut short under the open library screen. Each case says how far the run must go:

  library  the menu, the about page in the help viewer, a click on book 1,
           the library screen (with the case's own step there), its search
           page with a search that finds nothing (the message box), and the
           screen closed again;
  no menu  a movie that cannot play: the start shows why (the case's trace)
           and the menu never comes.

A run that stops short of its reach fails. At no point may the program end
by itself; SIGTERM then ends it with 0. Arguments: the file names to try."""
import os
import random
import signal
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from typing import Callable, Optional

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mainform"))
from common import Reader, bar_button, book_button, check, wait_for  # noqa: E402
import xvfb  # noqa: E402
from xvfb import TestFailure  # noqa: E402

# The files the reader reads on this road. FONT\PRINTER.CFG and html\main.css
# are not on the medium: start-up writes them when they are missing, so only
# their empty and damaged forms are tried.
FILES = [
    "data/list.dbf", "data/list.fpt", "main.swf", "title.txt", "timer.txt", "splash.gif", "main.wav",
    "click.wav", "image/m01.jpg", "image/search.png", "image/pen.png", "image/openbook.png",
    "image/mini.png", "image/p_normal..png", "image/back_search.jpg", "image_user/b01p01.jpg",
    "stop_xp.bmp", "help/aboutSoftware.htm", "image/back_help2.jpg", "FONT/PRINTER.CFG", "html/main.css",
]
NOT_ON_MEDIUM = {"FONT/PRINTER.CFG", "html/main.css"}
KINDS = ("missing", "empty", "garbage")

LIBRARY = "library"
NO_MENU = "no menu"

MENU3 = (838, 44)
START_SEACH2 = (740, 113)
SEARCH_BOX = (889, 113)


def garbage(name):
    rnd = random.Random(name)  # the same bytes on every run
    return bytes(rnd.randrange(256) for _ in range(4096))


def file_path(cab, name):
    path = os.path.join(cab, *name.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def damage(name, kind):
    def prepare(cab):
        path = file_path(cab, name)
        if kind == "first half":
            with open(path, "rb") as f:
                whole = f.read()
            with open(path, "wb") as f:
                f.write(whole[:len(whole) // 2])
            return
        if os.path.lexists(path):
            os.remove(path)
        if kind == "missing":
            return
        if kind == "fifo":
            os.mkfifo(path)
        elif kind == "link to /dev/zero":
            os.symlink("/dev/zero", path)
        else:
            with open(path, "wb") as f:
                f.write(b"" if kind == "empty" else garbage(name))
    return prepare


def error_log(r):
    try:
        with open(os.path.join(r.cab, "FONT", "ERROR.MSG"), "rb") as f:
            return f.read()
    except OSError:
        return b""


def cut_under_library(name, size):
    """Cuts the file to `size` bytes while the library screen has the table
    open, then moves to the next entry of the tree."""
    def step(r, d):
        n = len([l for l in r.trace() if l.startswith("library page ")])
        os.truncate(os.path.join(r.cab, *name.split("/")), size)
        d.key("Down")
        # The next page shows, or its record is lost: either way an answer.
        wait_for(lambda: r.proc.poll() is not None or b" E:  1907 M: " in error_log(r) or
                 len([l for l in r.trace() if l.startswith("library page ")]) > n, 30, what="the next entry")
        alive(r, f"at the next entry after {name} was cut to {size} bytes")
    return step


@dataclass
class Case:
    name: str
    kind: str
    prepare: Optional[Callable] = None
    reach: str = LIBRARY
    why: str = ""                     # no menu: the trace that tells why
    in_library: Optional[Callable] = None  # a step once the library screen is built
    logged: bytes = b""               # what FONT\ERROR.MSG must hold at the end


def file_cases():
    out = []
    for f in FILES:
        for k in KINDS:
            if k == "missing" and f in NOT_ON_MEDIUM:
                continue
            if f == "main.swf":
                out.append(Case(f, k, damage(f, k), NO_MENU, "main.swf missing" if k == "missing" else "movie failed"))
            else:
                out.append(Case(f, k, damage(f, k)))
    return out


# Something other than a plain file where the reader reads or writes its own
# small files at start-up and on closing a screen: refused through the hook
# (a log line) where the file is read, silently moved where it is the
# last-position file; the run goes on with the defaults. html\main.css is
# only linked by the pages: whatever is there, the pages still show.
NOT_PLAIN = b" E:  1705 M: not a regular file"
SPECIAL_CASES = [
    Case(f, k, damage(f, k), logged=NOT_PLAIN if f not in ("lastbook.rec", "html/main.css") else b"")
    for f in ("FONT/PRINTER.CFG", "title.txt", "timer.txt", "lastbook.rec", "html/main.css")
    for k in ("fifo", "link to /dev/zero")
] + [
    # The log itself: a failure to log (timer.txt refused) must not wait on it.
    Case("FONT/ERROR.MSG", "fifo, with a failure to log",
         lambda cab: (damage("FONT/ERROR.MSG", "fifo")(cab), damage("timer.txt", "link to /dev/zero")(cab))),
]

# The table or its memo cut short while the library screen has them open
# (a copy over the installed files, a drive that goes away): what is lost
# is a damaged-data failure through the hook, never a signal.
CUT = b" E:  1907 M: file cut short while open"
CUT_CASES = [
    Case("data/list.dbf", "cut to nothing under the open library", in_library=cut_under_library("data/list.dbf", 0),
         logged=CUT),
    Case("data/list.dbf", "cut in half under the open library",
         in_library=cut_under_library("data/list.dbf", 16384), logged=CUT),
    Case("data/list.fpt", "cut to its header under the open library",
         in_library=cut_under_library("data/list.fpt", 512), logged=CUT),
]


# A file cut to its first half on the medium, as a copy that broke off
# leaves it.
HALF_CASES = [Case("main.swf", "first half", damage("main.swf", "first half"), NO_MENU, "movie failed")]


def all_cases():
    return file_cases() + SPECIAL_CASES + CUT_CASES + HALF_CASES


def alive(r, where):
    if r.proc.poll() is not None:
        raise TestFailure(f"ended by itself ({r.proc.returncode}) {where}; trace: {r.trace()[-12:]}; "
                          f"output: {r.output()[-1500:]}")


def has(r, prefix):
    return any(l.startswith(prefix) for l in r.trace())


def run_case(case):
    with xvfb.Display() as d:
        r = Reader(d, prepare=case.prepare)
        # The start settles: the splash closes (by itself, or at a key when
        # timer.txt gives it no time), or the start shows why it cannot go on.
        wait_for(lambda: r.proc.poll() is not None or has(r, "main.swf missing") or has(r, "splash closed") or
                 has(r, "splash shown 0"), 120, what="the start to settle")
        alive(r, "at start-up")
        if has(r, "splash shown 0") and not has(r, "splash closed"):
            splash = wait_for(lambda: [w for w in d.xdo("search", "--onlyvisible", "--pid", r.proc.pid,
                                                        check_rc=False).split()
                                       if d.geometry(int(w))[2:] == (520, 320)], 30, what="the splash")
            d.key("Return", win=int(splash[-1]))
            wait_for(lambda: r.proc.poll() is not None or has(r, "splash closed"), 30, what="the splash to close")
            alive(r, "closing the splash")
        if case.reach == NO_MENU:
            wait_for(lambda: r.proc.poll() is not None or has(r, case.why), 60, what=f"the trace {case.why!r}")
            alive(r, "without a menu")
            # The screen stays as the start left it (its message up).
            wait_for(lambda: r.proc.poll() is not None or
                     d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split(),
                     60, what="a window of the reader")
            alive(r, "without a menu")
            check(not has(r, "menu ready"), f"the menu came after all: {r.trace()[-8:]}")
        else:
            wait_for(lambda: r.proc.poll() is not None or has(r, "menu ready"), 30, what="the menu")
            alive(r, "waiting for the menu")
            win = r.menu()
            r.click(win, bar_button("menu20"))    # the about page in the help viewer
            wait_for(lambda: r.proc.poll() is not None or has(r, "help aboutSoftware.htm"), 60, what="the help viewer")
            alive(r, "in the help viewer")
            d.key("Escape", win=win)
            wait_for(lambda: r.proc.poll() is not None or has(r, "help closed"), 30, what="the help viewer to close")
            r.click(win, book_button(1))
            wait_for(lambda: r.proc.poll() is not None or has(r, "library built"), 90, what="the library screen")
            alive(r, "opening the library screen")
            if case.in_library:
                case.in_library(r, d)
            r.click(win, MENU3)
            wait_for(lambda: r.proc.poll() is not None or has(r, "search page"), 60, what="the search page")
            alive(r, "on the search page")
            d.move(win, *START_SEACH2)          # the hover picture
            d.click(win, *SEARCH_BOX)
            d.type("zqzq")
            d.key("Return")
            wait_for(lambda: r.proc.poll() is not None or has(r, "fulltext no hit"), 60, what="the search")
            alive(r, "after the search")
            box = d.wait_window("^جستجو$", 30)  # the message box, by its caption
            d.key("Return", win=box)            # answers it
            # (A lost page stops the search where it was found: "cancelled".)
            wait_for(lambda: r.proc.poll() is not None or has(r, "fulltext search 0 "), 30,
                     what="the message box to close")
            d.key("Escape")                     # closes the library screen
            wait_for(lambda: r.proc.poll() is not None or has(r, "library closed"), 30, what="the library to close")
            alive(r, "closing the library")
        if case.logged:
            log = error_log(r)
            check(case.logged in log, f"FONT/ERROR.MSG lacks {case.logged!r}: {log[-600:]!r}")
        r.proc.send_signal(signal.SIGTERM)
        code = r.exit_code(60)
        check(code == 0, f"SIGTERM ended it with {code}; trace: {r.trace()[-8:]}")
        return case.reach


def main():
    only = sys.argv[1:]
    cases = [c for c in all_cases() if not only or c.name in only]
    failures = []

    def one(case):
        t0 = time.monotonic()
        try:
            reached = run_case(case)
            print(f"{case.name} {case.kind}: ok, {reached} ({time.monotonic() - t0:.0f}s)", flush=True)
        except Exception as e:  # noqa: BLE001 - every case reports
            failures.append(f"{case.name} {case.kind}: {e}")
            print(f"{case.name} {case.kind}: FAILED {e}", flush=True)

    with ThreadPoolExecutor(max_workers=int(os.environ.get("KESTORIN_DAMAGE_JOBS", "3"))) as pool:
        list(pool.map(one, cases))
    check(not failures, "\n".join(failures))
    print("ok")


if __name__ == "__main__":
    main()
