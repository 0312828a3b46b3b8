"""The reader's Windows OS layer under Wine: the recorded calls of ChangeRes,
keymode and minimize, then the same routines against Wine's own user32 on a
private X display (real windows for the minimise walk)."""
import os
import sys

import wine
import xvfb

exe = os.path.join(wine.win32_bin(), "os_win_tests.exe")
if not os.path.exists(exe):
    sys.exit(f"not built: {exe} (scripts/build makes it)")

with xvfb.Display() as d, wine.Prefix() as w:
    r = w.run(exe, "--live", display=d.display, timeout=240)
    out = r.stdout.decode("utf-8", "replace")
    print(out)
    if r.returncode != 0 or "ALL OK" not in out:
        print(r.stderr.decode("utf-8", "replace")[-3000:], file=sys.stderr)
        sys.exit(1)
print("ok")
