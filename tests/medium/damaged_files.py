"""The reader on copies of the demo medium with each file it reads in turn
missing, empty or replaced by garbage. Each run goes as far as the medium
lets it: the menu, the about page in the help viewer, a click on book 1,
the library screen, its search page with a search that finds nothing (the
message box and its picture). At no
point may the program end by itself; SIGTERM then ends it with 0."""
import os
import random
import signal
import sys
import time
from concurrent.futures import ThreadPoolExecutor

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
# Files also tried cut to their first half (as a copy that broke off leaves
# them), with how far each such run goes.
HALVES = {"main.swf": "no menu"}

MENU3 = (838, 44)
START_SEACH2 = (740, 113)
SEARCH_BOX = (889, 113)


def garbage(name):
    rnd = random.Random(name)  # the same bytes on every run
    return bytes(rnd.randrange(256) for _ in range(4096))


def damage(name, kind):
    def prepare(cab):
        path = os.path.join(cab, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if kind == "missing":
            if os.path.exists(path):
                os.remove(path)
            return
        if kind == "first half":
            with open(path, "rb") as f:
                whole = f.read()
            with open(path, "wb") as f:
                f.write(whole[:len(whole) // 2])
            return
        with open(path, "wb") as f:
            f.write(b"" if kind == "empty" else garbage(name))
    return prepare


def alive(r, where):
    if r.proc.poll() is not None:
        raise TestFailure(f"ended by itself ({r.proc.returncode}) {where}; trace: {r.trace()[-12:]}; "
                          f"output: {r.output()[-1500:]}")


def has(r, prefix):
    return any(l.startswith(prefix) for l in r.trace())


def run_case(name, kind):
    with xvfb.Display() as d:
        r = Reader(d, prepare=damage(name, kind))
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
        if not has(r, "main.swf missing"):
            try:
                wait_for(lambda: r.proc.poll() is not None or has(r, "menu ready"), 30, what="the menu")
            except TestFailure:
                pass  # a movie that does not play: no menu to click
            alive(r, "waiting for the menu")
        if has(r, "menu ready"):
            win = r.menu()
            r.click(win, bar_button("menu20"))    # the about page in the help viewer
            wait_for(lambda: r.proc.poll() is not None or has(r, "help aboutSoftware.htm"), 60, what="the help viewer")
            alive(r, "in the help viewer")
            d.key("Escape", win=win)
            wait_for(lambda: r.proc.poll() is not None or has(r, "help closed"), 30, what="the help viewer to close")
            r.click(win, book_button(1))
            wait_for(lambda: r.proc.poll() is not None or has(r, "library built"), 90, what="the library screen")
            alive(r, "opening the library screen")
            r.click(win, MENU3)
            wait_for(lambda: r.proc.poll() is not None or has(r, "search page"), 60, what="the search page")
            alive(r, "on the search page")
            d.move(win, *START_SEACH2)          # the hover picture
            d.click(win, *SEARCH_BOX)
            d.type("zqzq")
            d.key("Return")
            wait_for(lambda: r.proc.poll() is not None or has(r, "fulltext no hit"), 60, what="the search")
            alive(r, "after the search")
        else:
            # No menu: the screen stays as the start left it (its message up).
            wait_for(lambda: r.proc.poll() is not None or
                     d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split(),
                     60, what="a window of the reader")
            alive(r, "without a menu")
        r.proc.send_signal(signal.SIGTERM)
        code = r.exit_code(60)
        check(code == 0, f"SIGTERM ended it with {code}; trace: {r.trace()[-8:]}")
        return "library" if has(r, "library built") else "no menu"


def main():
    only = sys.argv[1:]
    cases = [(f, k) for f in FILES for k in KINDS
             if not (k == "missing" and f in NOT_ON_MEDIUM) and (not only or f in only)]
    cases += [(f, "first half") for f in HALVES if not only or f in only]
    failures = []

    def one(case):
        t0 = time.monotonic()
        try:
            reached = run_case(*case)
            if case[1] == "first half":
                check(reached == HALVES[case[0]], f"reached {reached}, not {HALVES[case[0]]}")
            print(f"{case[0]} {case[1]}: ok, {reached} ({time.monotonic() - t0:.0f}s)", flush=True)
        except Exception as e:  # noqa: BLE001 - every case reports
            failures.append(f"{case[0]} {case[1]}: {e}")
            print(f"{case[0]} {case[1]}: FAILED {e}", flush=True)

    with ThreadPoolExecutor(max_workers=int(os.environ.get("KESTORIN_DAMAGE_JOBS", "3"))) as pool:
        list(pool.map(one, cases))
    check(not failures, "\n".join(failures))
    print("ok")


if __name__ == "__main__":
    main()
