"""setup.exe under Wine and Xvfb: a medium file that cannot be opened stops
the install at that file with the default error box; the screen stays in
the installing state, the installer keeps running and Escape still leaves.
The gauge stopped half-way looks as a progress bar of its size, range and
position draws itself."""
import os
import subprocess

import install_wine as iw
import instui
from checks import TREE
from instui import check, wait_for

env = iw.persian_env()

with instui.Session() as s:
    w = s.wine
    iw.make_medium(s.medium, TREE)
    holder = w.popen(os.path.join(iw.bin_dir(), "holdfile.exe"), r"C:\medium\CAB\data\list.fpt")
    try:
        check(holder.stdout.readline().strip() == b"held", "holdfile could not open the file")
        box = s.install_to_error_box(extra=env)
        check(box.title == "برنامه نصب ", f"error box title {box.title!r}")
        text = " ".join(box.texts)
        check('Cannot open file "CAB\\data\\list.fpt"' in text, f"error box text {box.texts}")
        s.screenshot("install-error.png")

        c = s.form(s.PATH).controls
        for cid in (instui.NEXT, instui.CANCEL, instui.CHANGE, instui.OK_EXIT):
            check(not c[cid].visible, f"control {cid} shown while installing")
        for cid in (instui.PATH_LABEL, instui.GROUP, instui.GAUGE, instui.WAIT, instui.FILE_NAME):
            check(c[cid].visible, f"control {cid} hidden while installing")
        check(c[instui.FILE_NAME].text == "File: CAB\\data\\list.fpt", f"file label {c[instui.FILE_NAME].text!r}")

        # OK closes the box; the screen stays as it was, nothing after the failure ran.
        s.key("Return")
        wait_for(lambda: not s.message_boxes(), 30, what="the error box to close")
        check(s.proc.poll() is None, "the installer ended after the error")
        c = s.form(s.PATH).controls
        check(c[instui.GAUGE].visible and not c[instui.OK_EXIT].visible, "screen left the installing state")
        install_dir = w.unix_path("C:\\Kestorin")
        check(not os.path.exists(os.path.join(install_dir, "Kestorin.EXE")), "renamed after the failure")
        check(iw.reg_values(w, iw.UNINSTALL_KEY, view="32") is None, "uninstall entry after the failure")
        check(not os.path.exists(os.path.join(install_dir, "data", "list.fpt")), "the failed file")

        # The gauge on the screen, pixel for pixel, against the bar's own face.
        gauge = c[instui.GAUGE]
        r = w.run(s.probe_exe, "gaugeface", str(gauge.hwnd), display=s.display.display)
        rows = r.stdout.decode().split()
        check(r.returncode == 0 and rows[:3] == ["size", str(gauge.w), str(gauge.h)], f"gauge face: {rows[:8]}")
        low, high, position = int(rows[4]), int(rows[5]), int(rows[7])
        check(low < position < high, f"the gauge should stand half-way: {position} in {low}..{high}")
        face = rows[8:]
        f3 = s.form(s.PATH)
        crop = f"{gauge.w}x{gauge.h}+{f3.x + gauge.x}+{f3.y + gauge.y}"
        grab = subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"],
                              env=s.display.env(), capture_output=True, timeout=60).stdout
        check(len(grab) == gauge.w * gauge.h * 3 and len(face) == gauge.h, "gauge grab")
        shown = [grab[i:i + 3].hex().upper() for i in range(0, len(grab), 3)]
        wrong = [(x, y) for y in range(gauge.h) for x in range(gauge.w)
                 if face[y][6 * x:6 * x + 6] not in ("......", shown[y * gauge.w + x])]
        check(not wrong, f"gauge differs from the bar's own face at {len(wrong)} pixels, first {wrong[:5]}")

        # Enter does nothing now; Escape asks, Enter confirms, exit code 0.
        s.key("Escape")
        s.wait_form(s.CONFIRM)
        s.key("Return")
        rc = s.wait_exit()
        check(rc == 0, f"exit code {rc}")
    finally:
        holder.kill()
print("ok")
