"""The notes screen's save and open areas with the real file dialogs: a name
typed in lower case is written as an HTML page under the capital name, and a
text file read back replaces the notes byte for byte."""
import os
import time

import xvfb
from xvfb import check, wait_for, wait_trace, read_trace, wait_exit

# notepad_layout.h: a 640x520 window centred in the 1024x768 main window.
ORIGIN = ((1024 - 640) // 2, (768 - 520) // 2)
SAVE = (292, 18, 104, 44)
OPEN = (180, 18, 104, 44)
EXIT = (20, 18, 48, 44)
# The file dialog's name field, as the notes driver traces the focus.
NAME_FIELD = "QLineEdit fileNameEdit"


def at(area):
    x, y, w, h = area
    return ORIGIN[0] + x + w // 2, ORIGIN[1] + y + h // 2


def click(d, area):
    d.move_to(*at(area))
    time.sleep(0.1)
    d.xdo("click", 1)


def visible(d):
    return set(d.find_windows("."))


def mark(d, trace_file):
    """What is there before a dialog opens: the windows and the trace's length."""
    return visible(d), len(read_trace(trace_file))


def wait_dialog(d, before, trace_file, field):
    """Waits for the dialog's window (one not in `before`, a mark), gives it
    the keyboard and waits for `field` (class and object name, as the driver
    traces the focus) to take it after the mark, so the keys typed next reach
    that field and not the notes behind it."""
    before, seen = before
    def focused():
        return any(line.startswith("focus " + field) for line in read_trace(trace_file)[seen:])
    new = wait_for(lambda: sorted(visible(d) - before), 30, what="the file dialog's window")
    win = new[-1]
    wait_for(lambda: d.geometry(win)[2] > 100, 30, what="the file dialog's size")
    d.xdo("windowfocus", "--sync", win, check_rc=False)
    wait_for(lambda: d.xdo("getwindowfocus", check_rc=False).strip() in {str(w) for w in new}, 30,
             what="the keyboard on the file dialog")
    wait_for(focused, 30, what=f"the focus on {field} (focus moves: "
             f"{[l for l in read_trace(trace_file)[seen:] if l.startswith('focus')]})")


def lines50(text):
    """The notes lines: breaks at CR, wrap at the last blank within 50."""
    out = []
    for para in text.split("\r"):
        while len(para) > 50:
            cut = para[:51].rfind(" ")
            if cut <= 0:
                out.append(para[:50])
                para = para[50:]
            else:
                out.append(para[:cut])
                para = para[cut + 1:]
        out.append(para)
    return out


with xvfb.Display() as d:
    cab = xvfb.medium_copy(d.tmp)
    folder = os.path.join(d.tmp, "my files")
    os.makedirs(folder)
    trace_file = os.path.join(d.tmp, "trace.txt")
    out = os.path.join(d.tmp, "notes.out")
    notes = "سطر يك\\r" + "كلمه " * 14 + "پايان"
    proc = d.popen([os.path.join(xvfb.build_dir(), "bin", "notes_driver"), notes, out], cwd=cab,
                   env={"KESTORIN_TRACE": trace_file, "TMPDIR": d.tmp, "KESTORIN_VIEWER": "/bin/true"})
    wait_trace(trace_file, "notepad shown", 60)
    d.wait_window("Kestorin")
    time.sleep(0.5)

    # Save: the dialog proposes the dated name; a lower-case name typed over it.
    before = mark(d, trace_file)
    click(d, SAVE)
    wait_trace(trace_file, "notes file dialog save", 30)
    wait_dialog(d, before, trace_file, NAME_FIELD)
    shots = os.path.join(xvfb.build_dir(), "screenshots")
    os.makedirs(shots, exist_ok=True)
    d.screenshot(os.path.join(shots, "notes_save_dialog.png"))
    d.key("ctrl+a")
    d.type(os.path.join(folder, "my notes.htm"))
    d.key("Return")
    page_file = os.path.join(folder, "MY NOTES.HTM")
    wait_for(lambda: os.path.exists(page_file) and os.path.getsize(page_file) > 0, 30, 0.2, "the HTML page")
    wait_trace(trace_file, "office show", 30)
    with open(page_file, "rb") as f:
        page = f.read()
    body = "".join("<BR>" + line + "\r\n" for line in lines50(notes.replace("\\r", "\r")))
    check(page.startswith(b"<HTML>\r\n<HEAD>\r\n") and page.endswith(b"</BODY>\r\n</HTML>\r\n"), f"page: {page!r}")
    check(("<BODY dir=rtl STYLE=\"font-family: Tahoma\">\r\n" + body + "</BODY>").encode("cp1256") in page,
          f"page body: {page!r}")
    check(not os.path.exists(os.path.join(folder, "my notes.htm")), "the lower-case name was written")

    # Saving over a file: the question names the file the export would
    # replace (the capital name, though the name is typed in small letters),
    # and No leaves it alone.
    old_file = os.path.join(folder, "OLD.HTM")
    with open(old_file, "wb") as f:
        f.write(b"old")
    saves = sum(1 for line in read_trace(trace_file) if line == "notes file dialog save")
    before = mark(d, trace_file)
    click(d, SAVE)
    wait_for(lambda: sum(1 for line in read_trace(trace_file) if line == "notes file dialog save") > saves, 30,
             what="the second save dialog")
    wait_dialog(d, before, trace_file, NAME_FIELD)
    with_dialog = visible(d)
    dialog = with_dialog - before[0]
    d.key("ctrl+a")
    d.type(os.path.join(folder, "old.htm"))
    question = mark(d, trace_file)
    d.key("Return")
    asked = wait_trace(trace_file, "notes file dialog replace", 30)
    check(asked == "notes file dialog replace " + old_file, f"the question is about: {asked!r}")
    wait_dialog(d, question, trace_file, "QPushButton")
    d.screenshot(os.path.join(shots, "notes_save_replace.png"))
    d.key("Escape")                  # No: back in the file dialog
    wait_for(lambda: visible(d) - with_dialog == set(), 30, what="the question to close")
    check(dialog <= visible(d), "the save dialog closed with the question")
    d.xdo("windowfocus", "--sync", max(dialog), check_rc=False)
    d.key("Escape")                  # the dialog cancelled
    wait_for(lambda: not (visible(d) & dialog), 30, what="the save dialog to close")
    time.sleep(0.5)
    with open(old_file, "rb") as f:
        check(f.read() == b"old", "the file was replaced after No")
    check(not any(line.startswith("notes export") and "OLD.HTM" in line for line in read_trace(trace_file)),
          "an export ran after No")

    # Open: a text file's bytes replace the notes.
    src = os.path.join(folder, "in.txt")
    imported = "متن خوانده\r\nخط دوم".encode("cp1256")
    with open(src, "wb") as f:
        f.write(imported)
    before = mark(d, trace_file)
    click(d, OPEN)
    wait_trace(trace_file, "notes file dialog open", 30)
    wait_dialog(d, before, trace_file, NAME_FIELD)
    d.key("ctrl+a")
    d.type(src)
    d.key("Return")
    wait_trace(trace_file, "notes import", 30)
    time.sleep(0.5)
    click(d, EXIT)
    check(wait_exit(proc, 30) == 0, "the driver did not end after Exit")
    with open(out, "rb") as f:
        got = f.read()
    check(got == imported, f"notes after import: {got!r}")
print("ok")
