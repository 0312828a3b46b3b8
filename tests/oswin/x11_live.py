"""The X11 OS layer against a private Xvfb: the keyboard switch under three
keymaps (us,ir / ir,us / de), the display-mode change and the minimise walk.
Runs the OsX11Live cases of kreader_tests on the xcb platform."""
import os
import subprocess
import sys

import xvfb

tests = os.path.join(xvfb.build_dir(), "bin", "kreader_tests")
if not os.path.exists(tests):
    sys.exit(f"not built: {tests}")

failed = False
for layouts, cases in (("us,ir", "OsX11Live.*"), ("ir,us", "OsX11Live.Keymode*"), ("de", "OsX11Live.Keymode*")):
    with xvfb.Display() as d:
        env = d.env({"QT_QPA_PLATFORM": "xcb", "KESTORIN_XKB_LAYOUTS": layouts})
        subprocess.run(["setxkbmap", "-layout", layouts], env=env, check=True, timeout=30)
        r = subprocess.run([tests, f"--gtest_filter={cases}"], env=env, capture_output=True, text=True,
                           timeout=120)
        print(f"--- keymap {layouts}\n{r.stdout[-4000:]}")
        if r.returncode != 0 or "SKIPPED" in r.stdout.split("[  PASSED  ]")[-1]:
            print(r.stderr[-3000:], file=sys.stderr)
            failed = True
sys.exit(1 if failed else 0)
