"""The print dialog selects the printer's own default paper source on CUPS
queues, which report it only through their PPD's default input slot. Runs
its own CUPS scheduler on a private socket, with queues made from small PPD
files, so the machine's printers are left alone."""
import os
import shutil
import subprocess
import tempfile
import time

import xvfb
from xvfb import check, wait_for
from common import Driver


def ppd(slots, default):
    """A PostScript printer's PPD with the input slots `slots` (None: no
    InputSlot option at all)."""
    lines = [
        '*PPD-Adobe: "4.3"', '*FormatVersion: "4.3"', '*FileVersion: "1.0"', '*LanguageVersion: English',
        '*LanguageEncoding: ISOLatin1', '*PCFileName: "TRAYS.PPD"', '*Manufacturer: "Test"',
        '*Product: "(Trays)"', '*ModelName: "Trays"', '*ShortNickName: "Trays"', '*NickName: "Trays"',
        '*PSVersion: "(3010.000) 0"', '*LanguageLevel: "3"', '*ColorDevice: False',
        '*DefaultColorSpace: Gray', '*FileSystem: False', '*Throughput: "1"',
        '*LandscapeOrientation: Plus90', '*TTRasterizer: Type42',
        '*cupsFilter: "application/vnd.cups-postscript 0 -"',
        '*OpenUI *PageSize/Page Size: PickOne', '*DefaultPageSize: A4',
        '*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"', '*CloseUI: *PageSize',
        '*OpenUI *PageRegion: PickOne', '*DefaultPageRegion: A4',
        '*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"', '*CloseUI: *PageRegion',
        '*DefaultImageableArea: A4', '*ImageableArea A4/A4: "18 18 577 824"',
        '*DefaultPaperDimension: A4', '*PaperDimension A4/A4: "595 842"',
    ]
    if slots is not None:
        lines += ['*OpenUI *InputSlot/Paper Source: PickOne', f'*DefaultInputSlot: {default}']
        lines += [f'*InputSlot {s}/{s}: "<</MediaPosition {i}>>setpagedevice"' for i, s in enumerate(slots)]
        lines += ['*CloseUI: *InputSlot']
    lines += ['*DefaultFont: Courier', '*Font Courier: Standard "(002.004S)" Standard ROM']
    return "\n".join(lines) + "\n"


# queue, its PPD's slots and default, lpadmin options, the source the dialog selects
CASES = [
    ("Trays", ["Upper", "Lower", "Manual"], "Lower", [], "bottom", 3),
    ("TraysManual", ["Upper", "Lower", "Manual"], "Lower", ["-o", "InputSlot=Manual"], "manual", 3),
    ("AutoLast", ["Upper", "Auto"], "Auto", [], "auto", 2),
    ("NoSlots", None, None, [], "", 0),
]

cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
check(os.path.exists(cupsd) and shutil.which("lpadmin"), "CUPS is not installed")
root = tempfile.mkdtemp(prefix="kcups-")
sock = os.path.join(root, "cups.sock")
for sub in ("etc/ppd", "spool", "cache", "state", "log", "ppds"):
    os.makedirs(os.path.join(root, sub))
with open(os.path.join(root, "cups-files.conf"), "w") as f:
    f.write(f"ServerRoot {root}/etc\nRequestRoot {root}/spool\nCacheDir {root}/cache\nStateDir {root}/state\n"
            f"AccessLog {root}/log/access_log\nErrorLog {root}/log/error_log\nPageLog {root}/log/page_log\n"
            "SystemGroup root\nFileDevice Yes\n")
with open(os.path.join(root, "cupsd.conf"), "w") as f:
    f.write(f"Listen {sock}\nLogLevel warn\nBrowsing No\nWebInterface No\n"
            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n")
env = dict(os.environ, CUPS_SERVER=sock)
scheduler = subprocess.Popen([cupsd, "-f", "-c", os.path.join(root, "cupsd.conf"),
                              "-s", os.path.join(root, "cups-files.conf")],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
try:
    def running():
        if scheduler.poll() is not None:
            check(False, f"the private scheduler ended: {scheduler.stderr.read().decode()}")
        r = subprocess.run(["lpstat", "-r"], env=env, capture_output=True, text=True, timeout=30)
        return "is running" in r.stdout
    wait_for(running, 30, 0.1, "the private CUPS scheduler")
    for name, slots, default, options, _, _ in CASES:
        path = os.path.join(root, "ppds", name + ".ppd")
        with open(path, "w") as f:
            f.write(ppd(slots, default))
        r = subprocess.run(["lpadmin", "-p", name, "-E", "-v", "file:///dev/null", "-P", path] + options,
                           env=env, capture_output=True, text=True)
        check(r.returncode == 0, f"lpadmin {name}: {r.stderr}")

    shots = os.path.join(xvfb.build_dir(), "screenshots")
    os.makedirs(shots, exist_ok=True)
    with xvfb.Display(1024, 768) as d:
        for name, _, _, _, want, count in CASES:
            r = subprocess.run(["lpadmin", "-d", name], env=env, capture_output=True, text=True)
            check(r.returncode == 0, f"lpadmin -d {name}: {r.stderr}")
            drv = Driver(d, "يادداشت", env={"CUPS_SERVER": sock})
            shown = drv.wait("print dialog shown")
            check(f"printer={name} " in shown, f"{name}: {shown}")
            check(shown.endswith(f" sources={count} source={want}"), f"{name}: want source {want!r}: {shown}")
            if name == "Trays":
                time.sleep(0.5)
                d.screenshot(os.path.join(shots, "print_dialog_source.png"))
            d.key("Escape", win=drv.win)
            drv.wait("driver done", 30)
            xvfb.wait_exit(drv.proc, 30)
finally:
    scheduler.terminate()
    try:
        scheduler.wait(30)
    except subprocess.TimeoutExpired:
        scheduler.kill()
        scheduler.wait(10)
    shutil.rmtree(root, ignore_errors=True)
print("ok")
