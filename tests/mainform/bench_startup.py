"""Benchmark figures of the reader's start (not a test): seconds from the
process start to the playing menu movie, and from a click on a book button to
its FSCommand in the program. Prints `name: value` lines."""
import os
import time

from common import Reader, book_button, wait_for
import xvfb

runs = int(os.environ.get("KESTORIN_BENCH_RUNS", "3"))
start, click = [], []
for _ in range(runs):
    with xvfb.Display() as d:
        t0 = time.monotonic()
        r = Reader(d)
        r.wait("menu ready", 60)
        start.append(time.monotonic() - t0)
        win = r.menu()
        n = len(r.trace())
        t1 = time.monotonic()
        r.click(win, book_button(3))
        wait_for(lambda: "fscommand fscommand menu3" in r.trace()[n:], 30, interval=0.01)
        click.append(time.monotonic() - t1)
        r.proc.terminate()
        r.exit_code()
print(f"reader_start_to_menu_s: {min(start):.2f}")
print(f"reader_click_to_fscommand_s: {min(click):.3f}")
