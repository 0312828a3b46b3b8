"""The main menu movie plays in Ruffle inside the reader's WebEngine view, and
a click on one of its buttons reaches the program as an FSCommand."""
import os

from common import Reader, book_button, bar_button, check, wait_pixel
import xvfb

with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    x, y, w, _ = d.geometry(win)
    # The movie draws the book buttons (brown faces) where the hot spots lie.
    bx, by = book_button(18)
    wait_pixel(d, x + bx - 100, y + by, lambda c: c[0] > c[2] + 40, what="a book button's face")
    shot = d.screenshot(os.path.join(d.tmp, "menu.png"))
    # The book grid and the bottom bar stand centred in the window, as the title does.
    from PIL import Image
    with Image.open(shot) as im:
        im = im.convert("RGB")
        face = lambda c: c[0] > c[2] + 30 or c[1] > c[2] + 10  # brown, red or green on the blue ground
        for what, row in {"the book grid": book_button(1)[1], "the bottom bar": bar_button("setting")[1]}.items():
            xs = [i for i in range(w) if face(im.getpixel((x + i, y + row)))]
            check(xs, f"no button faces in {what}")
            check(abs(xs[0] - (w - 1 - xs[-1])) <= 2, f"{what} spans {xs[0]}..{xs[-1]} of the {w}-wide window")
    # The caption: title.txt (windows-1256) without its surrounding blanks.
    with open(os.path.join(r.cab, "title.txt"), "rb") as f:
        title = f.read().decode("cp1256").strip(" ")
    name = d.xdo("getwindowname", win).rstrip("\n")
    check(name == title, f"caption {name!r}, want {title!r}")
    # The about-the-publisher button (the help viewer opens and closes again
    # with Escape), then a book: the library screen then covers the menu.
    r.click(win, bar_button("menu19"))
    r.wait("fscommand fscommand menu19")
    r.wait("help publisher.htm")
    d.key("Escape", win=win)
    r.wait("help closed")
    r.click(win, book_button(18))
    r.wait("fscommand fscommand menu18")
    r.wait("open_library menu18")
    r.proc.terminate()
    check(r.exit_code() == 0, "the reader did not end cleanly")
print("ok")
