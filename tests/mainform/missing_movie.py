"""Without main.swf the reader says so and ends, before the splash."""
import os

from common import Reader, check, wait_for
import xvfb

with xvfb.Display() as d:
    r = Reader(d, prepare=lambda cab: os.remove(os.path.join(cab, "main.swf")))
    r.wait("main.swf missing")
    # The message box is the one window shown; OK (Enter) ends the program.
    box = wait_for(lambda: d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split(),
                   30, what="the message box")
    d.screenshot(os.path.join(d.tmp, "missing.png"))
    d.key("Return", win=int(box[-1]))
    check(r.exit_code() == 0, "the program did not end after the message")
    t = r.trace()
    check(not any(l.startswith("splash") for l in t), f"the splash was shown: {t}")
    check("menu ready" not in t, f"the menu played: {t}")
print("ok")
