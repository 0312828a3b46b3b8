"""Helpers of the installer's Wine tests: a Persian (windows-1256) locale for
Wine, registry reads with blanks in value names, a test medium, shell links
read back, the installed tree compared with the medium's.

Wine takes its ANSI code page from LC_CTYPE, and a Unix locale that is not
compiled on the machine leaves Wine unable to name files in Persian. So the
fa_IR.UTF-8 locale is compiled once into a private folder (LOCPATH), and the
installer runs with ACP 1256 as on a Persian Windows.
"""
import fcntl
import os
import re
import shutil
import subprocess
import tempfile

import wine

LOCALE_DIR = os.path.join(tempfile.gettempdir(), "kestorin-locale")
PRODUCT_TITLE = "\u06a9\u0633\u062a\u0648\u0631\u064a\u0646"  # windows-1256 bytes 98 D3 CA E6 D1 ED E4
INSTALL_CFG = (b"Ploventra\r\n\r\nKestorin\r\nKestorin\r\n" + PRODUCT_TITLE.encode("cp1256") +
               b"\r\nZeltrana Publisher\r\n")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\windows\CurrentVersion\uninstall\Kestorin"
FONT_KEYS = [r"HKLM\Software\Microsoft\windows\CurrentVersion\Fonts",
             r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts"]
FARSIWEB = "/usr/share/fonts/truetype/farsiweb"
FONT_PAIRS = [("nazli.ttf", "Nazli Kestorin Test (TrueType)"), ("titr.ttf", "Titr Kestorin Test (TrueType)")]


def persian_env():
    """Environment additions that give Wine the ANSI code page 1256."""
    target = os.path.join(LOCALE_DIR, "fa_IR.UTF-8")
    os.makedirs(LOCALE_DIR, exist_ok=True)
    with open(LOCALE_DIR + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(os.path.join(target, "LC_CTYPE")):
            subprocess.run(["localedef", "-i", "fa_IR", "-f", "UTF-8", target], check=False,
                           capture_output=True, timeout=120)
            if not os.path.exists(os.path.join(target, "LC_CTYPE")):
                raise RuntimeError("could not compile the fa_IR.UTF-8 locale (package locales)")
    return {"LANG": "fa_IR.UTF-8", "LC_ALL": "fa_IR.UTF-8", "LOCPATH": LOCALE_DIR}


_VALUE = re.compile(r"^    (.*?)    (REG_[A-Z_]+)(?:    (.*))?$")


def reg_values(w, key, view=None):
    """{value name: data} of one key (names may hold blanks), or None when missing.
    view: "32" or "64" for that registry view."""
    args = ["wine", "reg", "query", key] + (["/reg:" + view] if view else [])
    r = subprocess.run(args, env=w.env(), capture_output=True, timeout=120)
    if r.returncode != 0:
        return None
    out = {}
    for line in r.stdout.decode("utf-8", "replace").splitlines():
        m = _VALUE.match(line.rstrip("\r"))
        if m:
            out[m.group(1)] = m.group(3) or ""
    return out


def bin_dir():
    return wine.win32_bin()


def make_medium(root, tree_files):
    """A medium at root: setup.exe, CAB (the stand-ins plus tree_files, a dict of
    relative path -> bytes), System and Fonts as the demo medium has them."""
    b = bin_dir()
    os.makedirs(root, exist_ok=True)
    shutil.copy(os.path.join(b, "setup.exe"), os.path.join(root, "setup.exe"))
    cab = os.path.join(root, "CAB")
    os.makedirs(cab, exist_ok=True)
    shutil.copy(os.path.join(b, "kestorin_standin.exe"), os.path.join(cab, "Kestorin.dat"))
    shutil.copy(os.path.join(b, "uninstall_standin.exe"), os.path.join(cab, "uninstall.dat"))
    for rel, data in tree_files.items():
        p = os.path.join(cab, *rel.split("/"))
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "wb") as f:
            f.write(data)
    system = os.path.join(root, "System")
    os.makedirs(system, exist_ok=True)
    shutil.copy(os.path.join(b, "selfreg.dll"), os.path.join(system, "selfreg.dll"))
    with open(os.path.join(system, "SYSTEM.TXT"), "wb") as f:
        f.write(b"selfreg.dll\r\n\r\nnot-there.dll\r\n")
    fonts = os.path.join(root, "Fonts")
    os.makedirs(fonts, exist_ok=True)
    # Wine keeps the fonts it finds on the Unix side in the NT fonts key and
    # removes its own names there when a font moves into C:\windows\Fonts;
    # value names of our own keep the check clear of that bookkeeping.
    pairs = FONT_PAIRS
    for name, _ in pairs:
        shutil.copy(os.path.join(FARSIWEB, name), os.path.join(fonts, name))
    with open(os.path.join(fonts, "FONT.TXT"), "wb") as f:
        f.write(b"".join(n.encode() + b"\r\n" + v.encode() + b"\r\n" for n, v in pairs))
    return pairs


def read_links(w, win_folder, env=None):
    """{link file name: (target, working folder)} of the .lnk files in a folder."""
    r = w.run(os.path.join(bin_dir(), "lnkread.exe"), win_folder, extra=env)
    links = {}
    for line in r.stdout.decode("utf-8", "replace").splitlines():
        parts = line.rstrip("\r").split("\t")
        if len(parts) == 3:
            links[parts[0]] = (parts[1], parts[2])
    return links


def tree(root):
    """{relative path with '/': bytes} of every file below root."""
    out = {}
    for dirpath, _, filenames in os.walk(root):
        for n in filenames:
            p = os.path.join(dirpath, n)
            with open(p, "rb") as f:
                out[os.path.relpath(p, root).replace(os.sep, "/")] = f.read()
    return out
