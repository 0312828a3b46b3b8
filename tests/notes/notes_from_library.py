"""The library screen's notes tool opens the notes screen over it with the
text moved there; what is typed reaches the notes through Exit, and the next
move to the notes appends to that."""
import os
import re
import sys

import xvfb
from xvfb import check

sys.path.insert(0, os.path.join(xvfb.source_dir(), "tests", "fulltext"))
import common  # noqa: E402

NOTEPAD = (498, 44)                        # library_layout.h
ORIGIN = ((1024 - 640) // 2, (768 - 520) // 2)  # notepad_layout.h, centred
EDIT = (ORIGIN[0] + 320, ORIGIN[1] + 400)
EXIT = (ORIGIN[0] + 44, ORIGIN[1] + 40)


def unescape(traced):
    return traced.replace("\\r", "\r").replace("\\n", "\n")


with xvfb.Display() as d:
    s = common.Screen(d)
    s.wait("library page 1")
    s.wait_page_drawn()  # the move takes the text the browser holds
    s.click(common.SAVE)
    first = unescape(s.wait_count("notes ", 1)[len("notes "):])
    # The page's text comes from the browser with LF breaks; in the notes they
    # are CR LF, and the piece ends with the separator between bare CRs.
    check("\r\n" in first and re.search(r"(?<!\r)\n", first) is None, f"page breaks not CR LF: {first[:200]!r}")
    check(first.endswith("\r---------------------------\r"), f"the moved piece's end: {first[-60:]!r}")
    s.click(NOTEPAD)
    s.wait("notepad shown")
    s.click(EDIT)
    d.key("ctrl+End")
    d.type("typed")
    d.key("Escape")                      # nothing here: neither window closes
    d.screenshot(os.path.join(os.environ.get("KESTORIN_SHOTS", d.tmp), "notes_over_library.png"))
    check(s.proc.poll() is None, "Escape in the notes window closed the library screen")
    s.click(EXIT)
    s.wait("notepad exit")
    s.click(common.SAVE)
    second = unescape(s.wait_count("notes ", 2)[len("notes "):])
    edited = first + "typed"  # the breaks not edited stay as they were
    check(second.startswith(edited), f"the notes after Exit: {second[:200]!r}, want {edited[-80:]!r} first")
    check(second[len(edited):].endswith("\r---------------------------\r"), "the next move appends its piece")
    d.key("Escape")
    xvfb.wait_exit(s.proc, 30)
print("ok")
