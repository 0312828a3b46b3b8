"""A main.swf the player cannot load, or one cut short, goes through the error
hook (error 1098, a line in FONT\\ERROR.MSG), the menu never reports itself
ready, and Escape still ends the program."""
import os
import struct

from common import Reader, check, wait_for
import xvfb


def first_half(movie):
    return movie[:len(movie) // 2]


def first_half_as_whole(movie):
    """The first half with a header that states its length: the frames never arrive."""
    half = first_half(movie)
    return half[:4] + struct.pack("<I", len(half)) + half[8:]


# Each case's bytes come from the medium's own movie.
CASES = [
    ("garbage", lambda movie: bytes((i * 73 + 11) % 256 for i in range(4096))),
    ("empty", lambda movie: b""),
    ("first half", first_half),
    ("first half, header of that length", first_half_as_whole),
]

for what, make in CASES:
    with xvfb.Display() as d:
        def prep(cab):
            path = os.path.join(cab, "main.swf")
            with open(path, "rb") as f:
                movie = f.read()
            with open(path, "wb") as f:
                f.write(make(movie))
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
        check("menu ready" not in r.trace(), f"{what}: the menu reported itself ready: {r.trace()}")
        d.key("Escape", win=win)
        check(r.exit_code() == 0, f"{what}: Escape did not end the program cleanly")
        check("exit" in r.trace(), f"{what}: Escape did not run the unload: {r.trace()}")
print("ok")
