"""Shared steps of the print dialog tests: the CUPS PDF printer, the driver,
and reading the PDF files the printer writes."""
import os
import subprocess
import tempfile
import time
import unicodedata

import xvfb
from xvfb import check, wait_for

PDF_DIR = os.environ.get("KESTORIN_PDF_DIR", "/var/spool/kestorin-pdf")

# The dialog's place in the driver's 1024 x 768 main window, and its controls
# (reader/screens/frmprint_layout.h).
DIALOG = ((1024 - 440) // 2, (768 - 350) // 2)
CONTROLS = {
    "range2": (309, 241), "Check1": (309, 271), "Mytext1": (225, 241), "Mytext2": (145, 241),
    "priview2": (360, 317), "printer": (225, 317), "exit": (90, 317),
}


def at(name):
    x, y = CONTROLS[name]
    return DIALOG[0] + x, DIALOG[1] + y


def start_cups():
    script = os.path.join(xvfb.source_dir(), "scripts", "start-cups")
    r = subprocess.run([script], capture_output=True, text=True, timeout=120)
    check(r.returncode == 0, f"start-cups failed: {r.stderr.strip()}")


def fold(text):
    """Text as pdftotext gives it, folded for comparison: presentation forms to
    letters, direction marks out, the Persian yeh and kaf as the Arabic ones."""
    t = unicodedata.normalize("NFKC", text)
    for mark in "\u202a\u202b\u202c\u202d\u202e\u200e\u200f":
        t = t.replace(mark, "")
    return t.replace("\u06cc", "\u064a").replace("\u06a9", "\u0643")


def pdf_text(path):
    r = subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True, timeout=60)
    check(r.returncode == 0, f"pdftotext failed on {path}")
    text = r.stdout.decode("utf-8", errors="replace")
    return fold(text), text.count("\f")


def pdfs():
    try:
        return {os.path.join(PDF_DIR, n) for n in os.listdir(PDF_DIR) if n.endswith(".pdf")}
    except FileNotFoundError:
        return set()


def wait_pdf(before, marker, timeout=60):
    """A PDF written after `before` (a set of paths) whose text holds marker."""
    def found():
        for p in sorted(pdfs() - before):
            try:
                if os.path.getsize(p) == 0:
                    continue
                text, pages = pdf_text(p)
            except Exception:
                continue
            if marker in text:
                return p, text, pages
        return None
    return wait_for(found, timeout, interval=0.3, what=f"a PDF holding {marker!r}")


class Driver:
    """The print driver on a private display, in a copy of the demo medium."""

    def __init__(self, display, notes, env=None):
        self.d = display
        self.tmp = tempfile.mkdtemp(prefix="kprint-")
        self.trace = os.path.join(self.tmp, "trace.txt")
        self.medium = xvfb.medium_copy(self.tmp)
        notes_file = os.path.join(self.tmp, "notes.txt")
        with open(notes_file, "w", encoding="utf-8") as f:
            f.write(notes)
        e = {"KESTORIN_TRACE": self.trace}
        e.update(env or {})
        self.proc = display.popen([os.path.join(xvfb.build_dir(), "bin", "print_driver"), notes_file],
                                  cwd=self.medium, env=e)
        self.win = display.wait_window("Kestorin")

    def wait(self, prefix, timeout=60):
        return xvfb.wait_trace(self.trace, prefix, timeout)

    def count(self, prefix):
        return sum(1 for line in xvfb.read_trace(self.trace) if line.startswith(prefix))

    def click(self, name):
        x, y = at(name)
        self.d.click(self.win, x, y)
