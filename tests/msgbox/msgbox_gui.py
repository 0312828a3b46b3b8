"""The reader's message box on a real X display: button sets, result codes,
the fault dialog, focus, keys and the window's size from the layout formulas."""
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading

from xvfb import Display, check, wait_for, build_dir, wait_exit

PROBE = os.path.join(build_dir(), "bin", "kestorin-msgbox-probe")

OK, CANCEL, ABORT, RETRY = "تائيد", "انصراف", "خروج", "دوباره"
YES, NO = "بلي", "خير"
FAULT_CAPTION, FAULT_TEXT = "اشكال", "شركت Drubelka"


def make_pictures(folder):
    try:
        from PIL import Image
    except ImportError:
        return
    for name, colour in (("stop_xp.bmp", (200, 0, 0)), ("quest_xp.bmp", (0, 0, 200)),
                         ("inf_xp.bmp", (0, 150, 0)), ("excl_xp.bmp", (220, 200, 0))):
        Image.new("RGB", (32, 32), colour).save(os.path.join(folder, name))
    Image.new("RGB", (32, 32), (120, 0, 120)).save(os.path.join(folder, "appwiz.ico"))


class Box:
    """One probe run: the box's reported layout, its X window, its result."""

    def __init__(self, d, work, *args):
        self.d = d
        self.proc = d.popen([PROBE, *args], cwd=work, env={"TMPDIR": work}, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.info = {"buttons": []}
        while True:
            try:
                line = self.lines.get(timeout=60)
            except queue.Empty:
                raise AssertionError(f"the box did not show for {args}")
            if line is None:
                raise AssertionError(f"the probe ended early for {args}")
            if line == "shown":
                break
            key, _, rest = line.partition(" ")
            if key == "button":
                f = rest.split(" ", 5)
                self.info["buttons"].append(tuple(map(int, f[1:5])) + (f[5] if len(f) > 5 else "",))
            elif key == "title":
                self.info["title"] = rest
            else:
                self.info[key] = rest.split()
        self.win = wait_for(lambda: self._window(), 30, what="the box's window")

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def _window(self):
        out = self.d.xdo("search", "--onlyvisible", "--pid", self.proc.pid, check_rc=False)
        wins = [int(x) for x in out.split()]
        for w in wins:
            try:
                _, _, width, height = self.d.geometry(w)
            except AssertionError:  # gone meanwhile
                continue
            if width == int(self.info["box"][0]) and height == int(self.info["box"][1]):
                return w
        return None

    def click_button(self, index):
        x, y, w, h, _ = self.info["buttons"][index - 1]
        # Boxes show at the same place; a pointer already there makes a
        # synchronous move wait, so start from the corner.
        self.d.xdo("mousemove", 0, 0)
        self.d.click(self.win, x + w // 2, y + h // 2)

    def result(self):
        while True:
            line = self.lines.get(timeout=30)
            check(line is not None, "the probe ended without a result")
            if line.startswith("result "):
                wait_exit(self.proc)
                return int(line.split()[1])

    def captions(self):
        return [b[4] for b in self.info["buttons"]]


def main():
    work = tempfile.mkdtemp(prefix="kmsgbox-")
    try:
        make_pictures(work)
        with Display() as d:
            run(d, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("msgbox gui: ok")


def run(d, work):
    # Type 16, one line: stop picture at the right of the text, one OK button.
    b = Box(d, work, "t:پيام يک خطي", "n:16", "t:Caption")
    check(b.captions() == [OK], b.captions())
    check(b.info["picture"][4] == "1", "picture hidden")
    tx, ty, tw, th = map(int, b.info["text"])
    px = int(b.info["picture"][0])
    check(tx == 23 and px == tw + 15, f"text {b.info['text']} picture {b.info['picture']}")
    width, widest = int(b.info["box"][0]), int(b.info["box"][2])
    check(width == max(55 + widest + 20, 95), f"width {width} for widest {widest}")
    d.screenshot(os.path.join(work, "stop.png"))
    if os.environ.get("KESTORIN_KEEP_SHOTS"):
        shutil.copy(os.path.join(work, "stop.png"), os.environ["KESTORIN_KEEP_SHOTS"])
    b.click_button(1)
    check(b.result() == 1, "OK")

    # Yes/No with the question picture, No as default: Enter answers No.
    for how, want in (("enter", 7), ("space", 7), ("yes", 6), ("no", 7)):
        b = Box(d, work, "t:ادامه مى دهيد؟", "n:292", "t:Question")
        check(b.captions() == [YES, NO], b.captions())
        check(b.info["focus"] == ["2"], f"focus {b.info['focus']}")
        if how == "enter":
            d.key("Return", win=b.win)
        elif how == "space":
            d.key("space", win=b.win)
        else:
            b.click_button(1 if how == "yes" else 2)
        check(b.result() == want, f"{how}: want {want}")

    # Abort, Retry, Ignore: Ignore answers 2; Escape does nothing first.
    b = Box(d, work, "t:text", "n:2", "t:ARI")
    check(b.captions() == [ABORT, RETRY, CANCEL], b.captions())
    d.key("Escape", win=b.win)
    check(b.proc.poll() is None, "Escape closed the box")
    b.click_button(3)
    check(b.result() == 2, "Ignore")

    # The fault dialog for invalid types; its OK answers 1.
    for t in ("6", "80", "768", "-1", "1.5"):
        b = Box(d, work, "t:my text", "n:" + t, "t:my caption")
        check(b.info["title"] == FAULT_CAPTION, f"{t}: title {b.info['title']}")
        check(b.captions() == [OK], b.captions())
        name = d.xdo("getwindowname", b.win).strip()
        check(name == FAULT_CAPTION, f"{t}: window name {name}")
        b.click_button(1)
        check(b.result() == 1, f"fault {t}")

    # A 600-byte line counts three rows; the window is sized to the widest piece.
    b = Box(d, work, "t:" + "x" * 600, "n:0", "t:Long")
    widest, rows = int(b.info["box"][2]), int(b.info["box"][3])
    check(rows == 3, f"rows {rows}")
    width, height = int(b.info["box"][0]), int(b.info["box"][1])
    check(width == widest + 35, f"width {width} widest {widest}")
    _, _, xw, xh = d.geometry(b.win)
    check((xw, xh) == (width, height), f"X window {xw}x{xh}, layout {width}x{height}")
    tx, _, tw, _ = map(int, b.info["text"])
    check(tx >= 0 and tx + tw <= width, f"text area {b.info['text']} outside {width}")
    check(b.info["picture"][4] == "0", "picture shown for type 0")
    b.click_button(1)
    check(b.result() == 1, "long OK")

    # Custom captions that equal OK and Cancel answer 1 and 2.
    b = Box(d, work, "t:t", "n:4", "t:Custom", "t:" + OK, "t:" + CANCEL)
    check(b.captions() == [OK, CANCEL], b.captions())
    b.click_button(2)
    check(b.result() == 2, "custom Cancel")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print("FAIL:", e)
        sys.exit(1)
