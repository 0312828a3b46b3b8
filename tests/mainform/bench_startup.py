"""Benchmark figures of the reader's start and memory (not a test), against
the bare player bench/anchors/flash_anchor: the same main.swf through the
reader's own Ruffle host in a centred 1024x768 window like the reader's main
window, hidden like it until the movie plays, without splash, screens,
sounds or settings. Under one Xvfb of the menu's size (1024x768) one
unmeasured warm-up of each goes first, then an even number of rounds
(KESTORIN_BENCH_RUNS, 6; an odd number is taken up to the next even), each
one run of the anchor and one of the reader, the anchor first in every other
round. Prints `name: value` lines, medians over the rounds; a ratio is the
median of the rounds' own ratios, the two runs of a round having met the
same load of the machine:

- `reader_start_to_menu_s`, `anchor_start_to_menu_s` and
  `reader_start_vs_anchor` (reader ÷ anchor): from the process start to
  Ruffle's first sign of playing (the "menu ready" trace line of both).
- `anchor_pss_mb`, `reader_menu_pss_mb`, `reader_library_pss_mb` and
  `reader_menu_vs_anchor_pss`, `reader_library_vs_anchor_pss` (reader ÷
  anchor): the PSS of the whole process tree (the program and every
  QtWebEngineProcess under it), its floor over a few seconds, with the movie
  playing and painted; for the library, once a book's first page is shown.
- `reader_click_to_fscommand_s`: from a click on a book button (sent to the
  X server directly, the pointer already there) to the FSCommand's trace
  line in the program.
"""
import ctypes
import ctypes.util
import os
import statistics
import sys
import time

from common import Reader, book_button, wait_pixel
import xvfb

RUNS = int(os.environ.get("KESTORIN_BENCH_RUNS", "6"))
WIDTH, HEIGHT = 1024, 768
BOOK = 3
POLL = 0.002  # trace polling, seconds: the error of every time figure
# The movie's memory grows while it plays: both are measured at the same age
# of the movie at least (the reader's splash has gone by then), then settled.
MOVIE_AGE = 6.0


def anchor_exe():
    return os.path.join(xvfb.build_dir(), "bin", "flash_anchor")


def tree_pids(root):
    """The process and all its descendants."""
    children = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        children.setdefault(ppid, []).append(int(name))
    out, todo = [], [root]
    while todo:
        pid = todo.pop()
        out.append(pid)
        todo.extend(children.get(pid, []))
    return out


def tree_pss_mb(root):
    total = 0
    for pid in tree_pids(root):
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
                        break
        except OSError:
            pass  # a process that just ended
    return total / 1024


def settled_pss_mb(root, not_before=0.0, window=4.0):
    """The tree's PSS from `not_before` (a monotonic time) on: the least of
    samples every half second over `window` seconds. A playing movie's heap
    rises and falls with its garbage; the floor is what it keeps."""
    time.sleep(max(0.0, not_before - time.monotonic()))
    samples = [tree_pss_mb(root)]
    end = time.monotonic() + window
    while time.monotonic() < end:
        time.sleep(0.5)
        samples.append(tree_pss_mb(root))
    return min(samples)


def wait_line(trace_file, wanted, timeout, start=0):
    """Polls the trace until a line equal to or starting with `wanted`
    appears after the first `start` lines; the time it was seen."""
    deadline = time.monotonic() + timeout
    while True:
        if any(l.startswith(wanted) for l in xvfb.read_trace(trace_file)[start:]):
            return time.monotonic()
        if time.monotonic() > deadline:
            raise xvfb.TestFailure(f"no trace line '{wanted}' within {timeout}s: {xvfb.read_trace(trace_file)}")
        time.sleep(POLL)


class Clicker:
    """Button clicks sent through the XTEST extension, so that the clock can
    start at the click itself, not at a helper program's start or end."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xt = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xt.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise xvfb.TestFailure(f"cannot open {display}")

    def click(self):
        """Presses and releases button 1 where the pointer is; returns the
        time the events left for the server."""
        self.xt.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.xt.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x.XFlush(self.dpy)
        t = time.monotonic()
        self.x.XSync(self.dpy, 0)
        return t

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def anchor_run(d):
    cab = xvfb.medium_copy(d.tmp)
    trace = os.path.join(os.path.dirname(cab), "trace.txt")
    t0 = time.monotonic()
    p = d.popen([anchor_exe()], cwd=cab, env={"KESTORIN_TRACE": trace, "TMPDIR": os.path.dirname(cab)})
    ready = wait_line(trace, "menu ready", 90)
    bx, by = book_button(1)
    wait_pixel(d, bx - 100, by, lambda c: c[0] > c[2] + 40, 60, what="the anchor's menu picture")
    pss = settled_pss_mb(p.pid, ready + MOVIE_AGE)
    p.terminate()
    xvfb.wait_exit(p)
    return ready - t0, pss


def reader_run(d, clicker):
    cab = xvfb.medium_copy(d.tmp)
    # Reader keeps its trace in the display's folder: the last run's goes.
    stale = os.path.join(d.tmp, "trace.txt")
    if os.path.exists(stale):
        os.remove(stale)
    t0 = time.monotonic()
    r = Reader(d, cab=cab, env={"TMPDIR": os.path.dirname(cab)})
    ready = wait_line(r.trace_file, "menu ready", 90)
    win = r.menu()  # the splash gone, the movie painted
    menu_pss = settled_pss_mb(r.proc.pid, ready + MOVIE_AGE)
    # The click: the pointer rests on the button first, as a person's does.
    r.d.move(win, *book_button(BOOK))
    time.sleep(0.3)
    n = len(r.trace())
    t1 = clicker.click()
    click = wait_line(r.trace_file, f"fscommand fscommand menu{BOOK}", 30, start=n) - t1
    r.wait("library built", 60)
    r.wait("library page", 60)
    library_pss = settled_pss_mb(r.proc.pid, time.monotonic() + 2)  # the page painted
    r.proc.terminate()
    r.exit_code()
    return ready - t0, menu_pss, library_pss, click


def rounds(count):
    """The sides of each run in order: a warm-up of each (not measured), then
    `count` rounds (taken up to an even number), the anchor first in every
    other one, so that each side goes first as often as the other."""
    count += count % 2
    order = [("anchor", False), ("reader", False)]
    for i in range(count):
        pair = ("anchor", "reader") if i % 2 == 0 else ("reader", "anchor")
        order.extend((side, True) for side in pair)
    return order


def main():
    for exe in (anchor_exe(), os.path.join(xvfb.build_dir(), "bin", "Kestorin")):
        if not os.path.exists(exe):
            print(f"reader_start: {exe} missing (scripts/build)", file=sys.stderr)
            return 1
    anchor, reader = [], []
    with xvfb.Display(WIDTH, HEIGHT) as d:
        clicker = Clicker(d.display)
        try:
            for side, measured in rounds(max(1, RUNS)):
                row = anchor_run(d) if side == "anchor" else reader_run(d, clicker)
                if measured:
                    (anchor if side == "anchor" else reader).append(row)
        finally:
            clicker.close()
    # Every round's figures on stderr, to see the spread behind the medians.
    for a, r in zip(anchor, reader):
        print("round: anchor start %.2f pss %.0f | reader start %.2f menu %.0f library %.0f click %.3f"
              % (a + r), file=sys.stderr)
    med = lambda rows, k: statistics.median(r[k] for r in rows)  # noqa: E731
    ratio = lambda k, ka: statistics.median(r[k] / a[ka] for a, r in zip(anchor, reader))  # noqa: E731
    print(f"reader_start_to_menu_s: {med(reader, 0):.2f}")
    print(f"anchor_start_to_menu_s: {med(anchor, 0):.2f}")
    print(f"reader_start_vs_anchor: {ratio(0, 0):.2f}")
    print(f"anchor_pss_mb: {med(anchor, 1):.0f}")
    print(f"reader_menu_pss_mb: {med(reader, 1):.0f}")
    print(f"reader_menu_vs_anchor_pss: {ratio(1, 1):.2f}")
    print(f"reader_library_pss_mb: {med(reader, 2):.0f}")
    print(f"reader_library_vs_anchor_pss: {ratio(2, 1):.2f}")
    print(f"reader_click_to_fscommand_s: {med(reader, 3):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
