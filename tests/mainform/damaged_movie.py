"""A main.swf the player cannot load goes through the error hook (error 1098,
a line in FONT\\ERROR.MSG) and Escape still ends the program."""
import os

from common import Reader, check, wait_for
import xvfb

CASES = [
    ("garbage", bytes((i * 73 + 11) % 256 for i in range(4096))),
    ("empty", b""),
]

for what, data in CASES:
    with xvfb.Display() as d:
        def prep(cab):
            with open(os.path.join(cab, "main.swf"), "wb") as f:
                f.write(data)
            with open(os.path.join(cab, "timer.txt"), "w") as f:
                f.write("1")
        r = Reader(d, prepare=prep)
        try:
            r.wait("movie failed")
        except xvfb.TestFailure as e:
            raise xvfb.TestFailure(f"{what}: {e}")
        log_path = os.path.join(r.cab, "FONT", "ERROR.MSG")
        def logged():
            try:
                with open(log_path, "rb") as f:
                    return b" P:     MAIN E:  1098 M: main.swf cannot be played" in f.read()
            except FileNotFoundError:
                return False
        wait_for(logged, 30, what=f"{what}: the log line of error 1098")
        win = r.main_window()
        if os.environ.get("KESTORIN_SHOTS"):
            d.screenshot(os.path.join(os.environ["KESTORIN_SHOTS"], f"damaged-{what.replace(' ', '-')}.png"))
        check(r.proc.poll() is None, f"{what}: the reader ended by itself: {r.trace()}")
        d.key("Escape", win=win)
        check(r.exit_code() == 0, f"{what}: Escape did not end the program cleanly")
        check("exit" in r.trace(), f"{what}: Escape did not run the unload: {r.trace()}")
print("ok")
