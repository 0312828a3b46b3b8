"""The install sequence of setup.exe, run by the test driver install_drive.exe
(same sources, no screens) under Wine: a full install from a test medium
with every result checked, then a second run over it, and a medium file
that cannot be opened stopping the sequence at that file."""
import os
import subprocess

import install_wine as iw
import wine
from checks import TREE, check_install
from xvfb import check

env = iw.persian_env()
drive = os.path.join(iw.bin_dir(), "install_drive.exe")

with wine.Prefix() as w:
    medium = os.path.join(w.drive_c, "medium")
    iw.make_medium(medium, TREE)
    install_dir = w.unix_path("C:\\Kestorin")
    r = w.run(drive, "C:\\Kestorin", cwd=medium, extra=env, timeout=300)
    out = r.stdout.decode("cp1256", "replace")
    check(r.returncode == 0 and "state: finished" in out, f"install failed ({r.returncode}): {out[-2000:]}")
    lines = out.splitlines()
    # The gauge counts thousands; one label per file of the tree, in scan order.
    labels = [l for l in lines if " label File: CAB\\" in l]
    check(len(labels) == 8, f"labels: {labels}")
    check("finish ImageToz" in lines, "finish picture for Windows 6 and later")
    check_install(w, medium, install_dir, env)

    # A second run over the install: an existing file is left as it is, the
    # two programs come again (their .dat copies were renamed).
    # The medium's copy of that file is held unshared meanwhile: a file that
    # is not copied is not read either, so it cannot stop the run.
    with open(os.path.join(install_dir, "help", "index.htm"), "wb") as f:
        f.write(b"changed by the user")
    holder = w.popen(os.path.join(iw.bin_dir(), "holdfile.exe"), r"C:\medium\CAB\help\index.htm")
    check(holder.stdout.readline().strip() == b"held", "holdfile could not open the file")
    try:
        r = w.run(drive, "C:\\Kestorin", "--quiet", cwd=medium, extra=env, timeout=300)
    finally:
        holder.kill()
    check(r.returncode == 0, f"second run: {r.stdout[-500:]}")
    with open(os.path.join(install_dir, "help", "index.htm"), "rb") as f:
        check(f.read() == b"changed by the user", "an existing file was overwritten")
    check(not os.path.exists(os.path.join(install_dir, "Kestorin.dat")), "Kestorin.dat left behind")

with wine.Prefix() as w:
    # A file the medium cannot give (held open without sharing by another
    # program): the sequence stops at it, nothing after it is done.
    medium = os.path.join(w.drive_c, "medium")
    iw.make_medium(medium, TREE)
    holder = w.popen(os.path.join(iw.bin_dir(), "holdfile.exe"), r"C:\medium\CAB\data\list.fpt")
    check(holder.stdout.readline().strip() == b"held", "holdfile could not open the file")
    try:
        # The error box would wait for a click: without a display it cannot
        # show, so the driver's answer comes back at once.
        r = w.run(drive, "C:\\Kestorin", cwd=medium, extra=env, timeout=300)
    finally:
        holder.kill()
    out = r.stdout.decode("cp1256", "replace")
    check(r.returncode == 3, f"expected a failure: {out[-1500:]}")
    check('error: Cannot open file "CAB\\data\\list.fpt"' in out, out[-1500:])
    check("state: installing" in out, "the screen stays installing")
    before = out.split("error:")[0].splitlines()
    check(before and before[-1].endswith("label File: CAB\\data\\list.fpt"), f"not stopped at the file: {before[-3:]}")
    # What the scan put after the file is not copied; nothing after the copy ran.
    scanned = [l.split("label ", 1)[1][len("File: CAB\\"):] for l in before if " label File: " in l]
    install_dir = w.unix_path("C:\\Kestorin")
    copied = iw.tree(install_dir)
    check(all(p.replace("/", "\\") in scanned[:-1] for p in copied), f"copied after the failure: {sorted(copied)}")
    check("list.fpt" not in str(sorted(copied)), "the failed file")
    check(not os.path.exists(os.path.join(install_dir, "Kestorin.EXE")), "no renames after the failure")
    check(not os.path.exists(os.path.join(install_dir, "INSTALL.CFG")), "no INSTALL.CFG after the failure")
    check(iw.reg_values(w, iw.UNINSTALL_KEY, view="32") is None, "no uninstall entry after the failure")
    check(not os.path.exists(os.path.join(w.drive_c, "windows", "syswow64", "selfreg.dll")), "no system files")
print("ok")
