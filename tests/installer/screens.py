"""The welcome screen, the exit confirmation and the install-path screen:
their look (silver areas see-through), their keys, their hot areas at the
screens' rectangles and the close event from outside."""
import sys

import instui
from instui import check, wait_for


def see_through(s, title, points):
    """Silver pixels of the picture must show what lies below the window."""
    w = s.form(title)
    below = s.pixel(2, 2)  # the bare desktop
    for x, y in points:
        px = s.pixel(w.x + x, w.y + y)
        check(px == below, f"{title!r} at ({x},{y}) shows {px}, not the desktop {below}")


def drawn(s, title, x, y):
    w = s.form(title)
    px = s.pixel(w.x + x, w.y + y)
    check(px != s.pixel(2, 2) and px != (192, 192, 192), f"{title!r} at ({x},{y}) not drawn: {px}")


with instui.Session() as s:
    s.start()
    s.wait_form(s.WELCOME)
    welcome = s.form(s.WELCOME)
    check((welcome.w, welcome.h) == (824, 704), f"welcome size {welcome.w}x{welcome.h}")
    check(abs(welcome.x - (1280 - 824) // 2) <= 1 and abs(welcome.y - (1024 - 704) // 2) <= 1,
          f"welcome not centred: {welcome.x},{welcome.y}")
    app = [x for x in s.windows() if x.cls == "KestorinSetupApp"]
    check(app and app[0].title == "برنامه نصب ", "program title")
    s.screenshot("installer-welcome.png")
    see_through(s, s.WELCOME, [(5, 5), (820, 350), (400, 690)])
    drawn(s, s.WELCOME, 515, 550)  # the [next step] button

    # Escape: the confirmation; Escape again: back, nothing else changed.
    s.key("Escape")
    s.wait_form(s.CONFIRM)
    check(not s.form(s.WELCOME).enabled, "welcome screen should be disabled under the confirmation")
    s.screenshot("installer-confirm.png")
    see_through(s, s.CONFIRM, [(20, 20), (800, 680)])  # see-through down to the desktop
    s.key("Escape")
    s.wait_hidden(s.CONFIRM)
    check(s.shown() == [s.WELCOME], f"after cancel: {s.shown()}")

    # Closing from outside asks; [cancel] refuses the close.
    s.close(s.WELCOME)
    s.wait_form(s.CONFIRM)
    s.click(s.CONFIRM, instui.CONFIRM_CANCEL)
    s.wait_hidden(s.CONFIRM)
    check(s.shown() == [s.WELCOME], f"after refused close: {s.shown()}")

    # Next: the install-path screen with its first state.
    s.click(s.WELCOME, instui.FORM1_NEXT)
    s.wait_only(s.PATH)
    f3 = s.form(s.PATH)
    check((f3.w, f3.h) == (819, 704), f"path screen size {f3.w}x{f3.h}")
    c = f3.controls
    check(c[instui.PATH_LABEL].text == "C:\\Kestorin", f"path {c[instui.PATH_LABEL].text!r}")
    check(c[instui.GROUP].text == "Marvoten", f"group {c[instui.GROUP].text!r}")
    for cid in (instui.PATH_LABEL, instui.GROUP, instui.CHANGE, instui.NEXT, instui.CANCEL, instui.FILE_NAME):
        check(c[cid].visible, f"control {cid} should be shown")
    for cid in (instui.OK_EXIT, instui.GAUGE, instui.WAIT):
        check(not c[cid].visible, f"control {cid} should be hidden")
    check(c[instui.FILE_NAME].text == "", "file label starts empty")
    for (title, cid), rect in instui.RECTS.items():
        if title == s.PATH:
            got = (c[cid].x, c[cid].y, c[cid].w, c[cid].h)
            check(got == rect, f"hot area {cid} at {got}, expected {rect}")
    s.screenshot("installer-path.png")
    see_through(s, s.PATH, [(5, 5), (100, 400), (810, 690)])
    drawn(s, s.PATH, 300, 345)  # the white box under the path

    # Hints of [change program path] and [next step].
    for cid, hint in ((instui.CHANGE, "تغيير مسير نصب"), (instui.NEXT, "شروع نصب")):
        s.hover(s.PATH, cid)
        wait_for(lambda: hint in s.hints(), 20, interval=0.3, what=f"hint {hint!r} (shown: {s.hints()})")
        s.screenshot(f"installer-path-hint-{cid}.png")
    s.display.xdo("mousemove", "--sync", 2, 2)

    # The close event on this screen: [cancel] leaves it as it was.
    s.close(s.PATH)
    s.wait_form(s.CONFIRM)
    s.click(s.CONFIRM, instui.CONFIRM_CANCEL)
    s.wait_hidden(s.CONFIRM)
    check(s.shown() == [s.PATH], f"after refused close: {s.shown()}")

    # Closing the program (the task bar's close command on its title window)
    # asks too while the install-path screen is shown.
    app = [x for x in s.windows() if x.cls == "KestorinSetupApp"][0]
    s.wine.run(s.probe_exe, "close", str(app.hwnd), display=s.display.display)
    s.wait_form(s.CONFIRM)
    s.key("Escape")
    s.wait_hidden(s.CONFIRM)
    check(s.shown() == [s.PATH], f"after refused program close: {s.shown()}")

    # [previous step], then Enter on the welcome screen: back with its state.
    s.click(s.PATH, instui.CANCEL)
    s.wait_only(s.WELCOME)
    s.key("Return")
    s.wait_only(s.PATH)
    check(s.text(s.PATH, instui.PATH_LABEL) == "C:\\Kestorin", "path kept")

    # Other keys do nothing; Escape then [confirm] ends with 0.
    s.key("a")
    s.key("Escape")
    s.wait_form(s.CONFIRM)
    s.click(s.CONFIRM, instui.CONFIRM_OK)
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc}")

# The welcome screen's [next step] lies over the install-path screen's: the
# first click of a double click shows the install-path screen, the second
# lands on its [next step] and starts the install. This medium has no CAB
# folder, so the install answers with its error box.
with instui.Session() as s:
    s.start()
    s.wait_form(s.WELCOME)
    s.click(s.WELCOME, instui.FORM1_NEXT, double=True)
    s.wait_only(s.PATH)
    box = wait_for(lambda: s.message_boxes(), 30, interval=0.3, what="the install to start")[0]
    check(any("CAB" in t for t in box.texts), f"box texts {box.texts}")
    s.key("Return")
    wait_for(lambda: not s.message_boxes(), 30, interval=0.3, what="the error box to close")
    s.key("Escape")
    s.wait_form(s.CONFIRM)
    s.key("Return")
    rc = s.wait_exit()
    check(rc == 0, f"exit code {rc}")
sys.exit(0)
