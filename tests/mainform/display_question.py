"""On a screen smaller than 1024x768 both ways the reader asks to change the
display mode: No ends it before any other window, Yes goes on with the start."""
import os

from common import Reader, check, wait_for
import xvfb


def question(d, r):
    wins = wait_for(lambda: d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split(), 40,
                    what="the display question")
    r.wait("display question")
    return int(wins[-1])


# No: the program ends, nothing else was shown.
with xvfb.Display(800, 600) as d:
    r = Reader(d)
    box = question(d, r)
    d.key("Tab", "space", win=box)  # the focus from Yes to No, then No
    check(r.exit_code() == 0, "No did not end the program")
    t = r.trace()
    check("display question no" in t, f"{t}")
    check("setup done" not in t and not any(l.startswith("splash") for l in t), f"the start went on: {t}")

# Yes (the default button): the start goes on to the menu. Escape before it
# is no answer (as on Windows the user must choose): had it been taken as No,
# the program would have ended.
with xvfb.Display(800, 600) as d:
    r = Reader(d)
    box = question(d, r)
    d.key("Escape", win=box)
    if os.environ.get("KESTORIN_KEEP_SHOTS"):
        d.screenshot(os.path.join(os.environ["KESTORIN_KEEP_SHOTS"], "display_question.png"))
    d.key("Return", win=box)
    r.wait("setup done")
    r.wait("menu ready")

# 1024x600: one size is enough, no question.
with xvfb.Display(1024, 600) as d:
    r = Reader(d)
    r.wait("setup done")
    check("display question" not in r.trace(), f"asked on 1024x600: {r.trace()}")
print("ok")
