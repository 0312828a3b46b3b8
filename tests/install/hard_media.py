"""The install sequence of setup.exe, run by the test driver install_drive.exe
under Wine on media the install cannot take whole: a tree deeper than the
path limit, names outside windows-1256, an install folder too long for the
tree. Each is refused at the scan with its Persian message, before anything
is written. And a system file already on the machine is replaced only by a
whole copy of the medium's: a medium file that cannot be read leaves the
old one in place, a target that resists stays as it was, no temporary file
is left behind."""
import os

import install_wine as iw
import wine
from checks import TREE
from xvfb import check

env = iw.persian_env()
drive = os.path.join(iw.bin_dir(), "install_drive.exe")


# The refusals, around the path they name.
SOURCE_TOO_LONG = ("مسير ", " در ديسك نصب بيش از حد طولاني است. هيچ فايلي نصب نشد.")
TARGET_TOO_LONG = ("مسير ", " در پوشه نصب بيش از حد طولاني است. هيچ فايلي نصب نشد.")
NAME_NOT_HELD = ("نام ", " با نويسه هاي اين ويندوز نوشته نمي شود و برنامه نصب نمي تواند آن را نصب كند. "
                 "هيچ فايلي نصب نشد.")
DEEP = ["f%02d" % i + "_" * 20 + "x" for i in range(14)]  # 14 nested folders of 24 characters


def deep_tree(medium):
    path = os.path.join(medium, "CAB", *DEEP)
    os.makedirs(path)
    with open(os.path.join(path, "bottom.txt"), "wb") as f:
        f.write(b"the deepest file")


def named(name):
    def spoil(medium):
        with open(os.path.join(medium, "CAB", "help", name), "wb") as f:
            f.write(b"a name outside windows-1256")
    return spoil


def refused(name, spoil, install_path, want):
    """Runs the driver into install_path; `want(message)` checks the refusal."""
    with wine.Prefix() as w:
        medium = os.path.join(w.drive_c, "medium")
        iw.make_medium(medium, TREE)
        spoil(medium)
        r = w.run(drive, install_path, cwd=medium, extra=env, timeout=300)
        out = r.stdout.decode("cp1256", "replace")
        check(r.returncode == 3, f"{name}: not refused ({r.returncode}): {out[-1500:]}")
        error = [l for l in out.splitlines() if l.startswith("error: ")]
        check(error and want(error[0][len("error: "):]), f"{name}: message {error}")
        # Refused at the scan: the screen never left its choosing state, no
        # folder, no file, no system file, no registry entry.
        check("state: choosing" in out and "hide Next" not in out, f"{name}: not refused at the scan: {out[-800:]}")
        check(not os.path.exists(w.unix_path("C:\\Kestorin")) and not os.path.exists(w.unix_path(install_path)),
              f"{name}: the install folder was made")
        check(not os.path.exists(os.path.join(w.drive_c, "windows", "syswow64", "selfreg.dll")),
              f"{name}: system files copied")
        check(iw.reg_values(w, iw.UNINSTALL_KEY, view="32") is None, f"{name}: uninstall entry written")


def source_too_long(msg):
    before, after = SOURCE_TOO_LONG
    if not (msg.startswith(before) and msg.endswith(after)):
        return False
    path = msg[len(before):-len(after)]
    return path.startswith("C:\\medium\\CAB\\" + DEEP[0] + "\\") and len(path) > 255


def name_refused(path):
    return lambda msg: msg == NAME_NOT_HELD[0] + path + NAME_NOT_HELD[1]


LONG_TARGET = "C:\\" + "k" * 250  # its files pass 259 characters


def target_too_long(msg):
    # The first path of the tree past the limit: a folder (data) or a file.
    return msg.startswith(TARGET_TOO_LONG[0] + LONG_TARGET + "\\") and msg.endswith(TARGET_TOO_LONG[1])


for name, spoil, target, want in (
        ("deep tree", deep_tree, "C:\\Kestorin", source_too_long),
        ("chinese name", named("中文.txt"), "C:\\Kestorin", name_refused("help\\??.txt")),
        ("hungarian name", named("ő.txt"), "C:\\Kestorin", name_refused("help\\?.txt")),
        ("install folder too long", lambda medium: None, LONG_TARGET, target_too_long)):
    refused(name, spoil, target, want)

# A system file already on the machine.
SYSWOW = ("windows", "syswow64")
for name, hold, rc_want, left in (
        ("replaced", None, 0, "medium"),
        ("the medium's copy cannot be read", r"C:\medium\System\selfreg.dll", 3, b"old library"),
        ("the target resists", r"C:\windows\system32\selfreg.dll", 0, b"old library")):
    with wine.Prefix() as w:
        medium = os.path.join(w.drive_c, "medium")
        iw.make_medium(medium, TREE)
        system = os.path.join(w.drive_c, *SYSWOW)
        target = os.path.join(system, "selfreg.dll")
        with open(target, "wb") as f:
            f.write(b"old library")
        before = set(os.listdir(system))
        holder = None
        if hold:
            holder = w.popen(os.path.join(iw.bin_dir(), "holdfile.exe"), hold)
            check(holder.stdout.readline().strip() == b"held", f"{name}: holdfile could not open the file")
        try:
            r = w.run(drive, "C:\\Kestorin", cwd=medium, extra=env, timeout=300)
        finally:
            if holder:
                holder.kill()
        out = r.stdout.decode("cp1256", "replace")
        check(r.returncode == rc_want, f"{name}: exit {r.returncode}: {out[-1500:]}")
        if rc_want == 3:
            check('error: Cannot open file "System\\selfreg.dll"' in out, f"{name}: {out[-800:]}")
        got = None
        if os.path.exists(target):
            with open(target, "rb") as f:
                got = f.read()
        with open(os.path.join(medium, "System", "selfreg.dll"), "rb") as f:
            want = f.read() if left == "medium" else left
        check(got == want, f"{name}: the system file holds {got and got[:20]!r}")
        extra = set(os.listdir(system)) - before - {"SYSTEM.TXT"}
        check(not extra, f"{name}: left in the system folder: {sorted(extra)}")
print("ok")
