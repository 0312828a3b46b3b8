"""The movie's exit button ends the program with the click sound; Escape on
the main form ends it without; Alt+F4 quits."""
from common import Reader, bar_button, check
import xvfb

# The exit button of the movie.
with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    r.click(win, bar_button("exit"))
    check(r.exit_code() == 0, "exit did not end the program with code 0")
    t = r.trace()
    i = t.index("fscommand fscommand exit")
    check(t[i + 1:i + 4] == ["play click.wav", "keymode EN", "exit"], f"exit steps: {t[i:]}")

# Escape: the same end, without the click sound.
with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    d.key("Escape", win=win)
    check(r.exit_code() == 0, "Escape did not end the program")
    t = r.trace()
    check("exit" in t and "keymode EN" in t, f"Escape did not unload the form: {t}")
    check("play click.wav" not in t, f"Escape played the click sound: {t}")

# Alt+F4: quit_all.
with xvfb.Display() as d:
    r = Reader(d)
    win = r.menu()
    d.key("alt+F4", win=win)
    check(r.exit_code() == 0, "Alt+F4 did not end the program")
    t = r.trace()
    check(t[-1] == "quit_all" and "exit" not in t, f"Alt+F4 did not go through quit_all: {t}")
print("ok")
