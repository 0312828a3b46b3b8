"""Without main.swf the reader says so and ends, before the splash."""
import os

from common import Reader, check, wait_for
import xvfb

with xvfb.Display() as d:
    r = Reader(d, prepare=lambda cab: os.remove(os.path.join(cab, "main.swf")))
    r.wait("main.swf missing")
    # The message box is the one window shown; OK (Enter) ends the program.
    box = wait_for(lambda: d.xdo("search", "--onlyvisible", "--pid", r.proc.pid, check_rc=False).split(),
                   30, what="the message box")
    d.screenshot(os.path.join(d.tmp, "missing.png"))
    d.key("Return", win=int(box[-1]))
    check(r.exit_code() == 0, "the program did not end after the message")
    t = r.trace()
    check(not any(l.startswith("splash") for l in t), f"the splash was shown: {t}")
    check("menu ready" not in t, f"the menu played: {t}")


# No player on the machine (Ruffle's files missing beside the program): the
# failed creation goes to the error handler, which logs it; with DLL/flash.ocx
# present the registration step runs; the start goes on without a movie.
import shutil
with xvfb.Display() as d:
    bindir = os.path.join(d.tmp, "bin")
    os.makedirs(bindir)
    exe = os.path.join(bindir, "Kestorin")
    shutil.copy2(os.path.join(xvfb.build_dir(), "bin", "Kestorin"), exe)

    def prep(cab):
        os.makedirs(os.path.join(cab, "DLL"), exist_ok=True)
        open(os.path.join(cab, "DLL", "flash.ocx"), "wb").close()
    import common
    common.reader = lambda: exe
    r = Reader(d, prepare=prep)
    r.wait("register DLL\\flash.ocx")
    r.wait("splash shown")
    win = wait_for(lambda: r.main_window(), 40, what="the main window")
    log = os.path.join(r.cab, "FONT", "ERROR.MSG")
    wait_for(lambda: os.path.exists(log), 20, what="the error log")
    with open(log, "rb") as f:
        lines = f.read().decode("cp1256").splitlines()
    check(lines and all("1098" in l for l in lines), f"error log: {lines}")
    check("menu ready" not in r.trace(), f"{r.trace()}")
    d.key("Escape", win=win)
    check(r.exit_code() == 0, "Escape did not end the program without a player")

print("ok")
