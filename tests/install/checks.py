"""What a finished install must have left behind, checked against the medium."""
import os

import install_wine as iw
from xvfb import check

# The tree of the test medium, beside the two stand-ins.
TREE = {
    "data/list.dbf": os.urandom(300_000),
    "data/list.fpt": b"memo" * 1000,
    "help/index.htm": b"<html>index</html>",
    "help/img/a.gif": b"GIF89a" + bytes(range(256)) * 4,
    "image/m01.jpg": b"\xff\xd8" + b"j" * 5000,
    "FONT/keep.txt": b"k",
    "empty.txt": b"",
    ".hidden": b"dotfiles are hidden under Wine",
}
NOT_INSTALLED = ["empty.txt", ".hidden", "Kestorin.dat", "uninstall.dat"]


def check_install(w, medium, install_dir, env):
    cab = iw.tree(os.path.join(medium, "CAB"))
    got = iw.tree(install_dir)
    standin = cab["Kestorin.dat"]
    expected = {rel: data for rel, data in cab.items()
                if data and not os.path.basename(rel).startswith(".") and not rel.endswith(".dat")}
    expected["Kestorin.EXE"] = standin
    expected["Uninstall.EXE"] = cab["uninstall.dat"]
    expected["INSTALL.CFG"] = iw.INSTALL_CFG
    check(set(got) == set(expected), f"install folder: extra {sorted(set(got) - set(expected))}, "
                                     f"missing {sorted(set(expected) - set(got))}")
    for rel, data in expected.items():
        check(got[rel] == data, f"{rel}: content differs")
    for rel in NOT_INSTALLED:
        check(not os.path.exists(os.path.join(install_dir, rel)), f"{rel} should not be installed")
    for d in ("data", "help", "help/img", "image", "FONT"):
        check(os.path.isdir(os.path.join(install_dir, d)), f"folder {d} missing")

    # System files in the 32-bit system folder, the listed library registered.
    syswow = os.path.join(w.drive_c, "windows", "syswow64")
    for name in ("selfreg.dll", "SYSTEM.TXT"):
        with open(os.path.join(medium, "System", name), "rb") as a, open(os.path.join(syswow, name), "rb") as b:
            check(a.read() == b.read(), f"system file {name} differs")
    reg = iw.reg_values(w, r"HKCU\Software\Kestorin Test\SelfReg") or {}
    check(reg.get("Registered", "").lower() == r"c:\windows\system32\selfreg.dll", f"self-registration: {reg}")

    # Fonts copied, both keys with the pairs of FONT.TXT.
    for name, value in iw.FONT_PAIRS:
        with open(os.path.join(iw.FARSIWEB, name), "rb") as a, \
                open(os.path.join(w.drive_c, "windows", "Fonts", name), "rb") as b:
            check(a.read() == b.read(), f"font {name} not copied")
        for key in iw.FONT_KEYS:
            values = iw.reg_values(w, key, view="32") or {}
            check(values.get(value) == name, f"{key} {value!r}: {values.get(value)!r}")
    check(not os.path.exists(os.path.join(w.drive_c, "windows", "Fonts", "FONT.TXT")), "FONT.TXT is not a font")

    # Both links, read back through the shell link object.
    link_name = iw.PRODUCT_TITLE + ".lnk"
    want = ("C:\\Kestorin\\Kestorin.EXE", "C:\\Kestorin")
    desktop = iw.read_links(w, r"C:\users\root\Desktop", env)
    start = iw.read_links(w, r"C:\users\root\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Marvoten", env)
    for where, links in (("desktop", desktop), ("start menu", start)):
        check(link_name in links, f"{where} link missing: {sorted(links)}")
        target, work = links[link_name]
        check(target.lower() == want[0].lower() and work == want[1], f"{where} link: {links[link_name]}")

    # The uninstall entry's five values.
    values = iw.reg_values(w, iw.UNINSTALL_KEY, view="32") or {}
    check(values == {"UninstallString": "C:\\Kestorin\\Uninstall.exe",
                     "MainProgram": "C:\\Kestorin\\Kestorin.exe",
                     "DisplayName": "Kestorin",
                     "Publisher": "Vimsatro Organization",
                     "Author": "Quillmore"}, f"uninstall entry: {values}")
