"""A MinGW-built program writes a registry value under Wine and reads it back;
the value is also visible from outside through `wine reg query`."""
import os
import sys

import wine

exe = os.path.join(wine.win32_bin(), "regprobe.exe")
assert os.path.exists(exe), exe
with wine.Prefix() as w:
    r = w.run(exe, "Kestorin-1256")
    out = r.stdout.decode("latin-1")
    assert r.returncode == 0 and "ok Kestorin-1256" in out, (r.returncode, out, r.stderr[-500:])
    w.wait_idle()
    # A 32-bit program's HKLM\Software lands under Wow6432Node.
    got = w.reg_query(r"HKLM\Software\Wow6432Node\KestorinProbe", "Probe")
    assert got == "Kestorin-1256", got
sys.exit(0)
