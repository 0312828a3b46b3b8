"""Copy throughput of the install sequence under Wine against Wine's own copy.

Generates a tree (thousands of files, a few hundred MB, kept in
build/bench-install), runs the install sequence on it through the test
driver install_drive.exe (setup.exe's sequence without its screens) into a
private Wine prefix, and in the same prefix the anchor copy_anchor.exe
(bench/anchors: one walk of the tree, CreateDirectoryA per folder and
CopyFileA per new file, the least a Windows program does for this copy).
After one unmeasured warm-up the two alternate in an even number of pairs,
each side first in half of them. Prints `install_copy_s` (the sequence from
its start to its finish: scan, free-space check, folders, copy, later steps)
and `install_copy_anchor_s`, medians, and `install_copy_vs_anchor` (anchor ÷
install: 1 is as fast as Wine's own copy). `cp_s` is `cp -r` of the same
tree, for information.

`install_setup_s` is setup.exe itself with its screens under Xvfb on the same
tree, from the click on [next step] to the finish picture, paired with the
anchor in the same prefix while setup.exe waits on its install-path screen;
again one unmeasured warm-up pair, then an even number of pairs in
alternating order. Prints the medians `install_setup_s` and
`install_setup_anchor_s` and `install_setup_vs_anchor`, the median of the
pairs' anchor ÷ setup.
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import time

root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(root, "tests", "lib"))
os.environ.setdefault("KESTORIN_WIN32_DIR", os.path.join(root, "build", "win32"))

import install_wine as iw  # noqa: E402
import wine  # noqa: E402

FILES_SMALL, FILES_LARGE = 3000, 100
SMALL_MAX, LARGE = 64 * 1024, 2 * 1024 * 1024
REPEAT = 4  # pairs: even, so each side goes first equally often
SETUP_PAIRS = 4


def make_tree(cab):
    stamp = os.path.join(cab, ".complete")
    if os.path.exists(stamp):
        return
    shutil.rmtree(cab, ignore_errors=True)
    rnd = random.Random(1)
    block = os.urandom(LARGE)
    for i in range(FILES_SMALL):
        d = os.path.join(cab, f"d{i % 40:02d}", f"s{i % 7}")
        os.makedirs(d, exist_ok=True)
        n = rnd.randint(1, SMALL_MAX)
        start = rnd.randint(0, LARGE - n)
        with open(os.path.join(d, f"f{i:05d}.bin"), "wb") as f:
            f.write(block[start:start + n])
    for i in range(FILES_LARGE):
        d = os.path.join(cab, "big")
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, f"b{i:03d}.bin"), "wb") as f:
            f.write(block)
            f.write(block[: rnd.randint(1, LARGE)])
    open(stamp, "w").close()  # a dotfile: hidden under Wine, not installed


def setup_pair(cab, anchor, want, setup_first):
    """One run of setup.exe with its screens and one of the anchor, in one
    prefix and in the given order: (setup seconds, anchor seconds), or None
    after a message when either failed. setup.exe's time runs from the click
    on [next step] to the finish picture, as the probe sees it (it looks
    every 10 ms, from one process started before the click)."""
    import instui
    with instui.Session() as s:
        os.symlink(cab, os.path.join(s.medium, "CAB"))
        s.start()
        s.wait_form(s.WELCOME)
        s.click(s.WELCOME, instui.FORM1_NEXT)
        s.wait_only(s.PATH)

        def run_setup():
            form = s.form(s.PATH)
            x, y, width, height = instui.RECTS[(s.PATH, instui.NEXT)]
            s.display.xdo("mousemove", "--sync", form.x + x + width // 2, form.y + y + height // 2)
            probe = s.wine.popen(s.probe_exe, "waitshown", str(form.hwnd), str(instui.OK_EXIT), "1800",
                                 display=s.display.display)
            try:
                if probe.stdout.readline().strip() != b"ready":
                    print("install_setup: the probe did not start", file=sys.stderr)
                    return None
                subprocess.run(["sync"])
                time.sleep(0.2)
                t0 = time.monotonic()
                s.display.xdo("click", "1")
                shown = probe.stdout.readline().strip()
                t = time.monotonic() - t0
            finally:
                probe.wait()
            if shown != b"shown":
                print(f"install_setup: no finish picture ({shown!r})", file=sys.stderr)
                return None
            return t, "C:\\Kestorin"

        def run_anchor():
            subprocess.run(["sync"])
            t = run_timed(s.wine, anchor, ["CAB", "C:\\Anchor"], s.medium)
            return None if t is None else (t, "C:\\Anchor")

        times = {}
        for name, run in (("setup", run_setup), ("anchor", run_anchor))[:: 1 if setup_first else -1]:
            r = run()
            if r is None:
                return None
            times[name], target = r
            got = [e for e in listing(s.wine.unix_path(target))
                   if e[0] not in ("INSTALL.CFG", "Kestorin.EXE", "Uninstall.EXE")]
            if got != want:
                print(f"install_setup: {name} copied {len(got)} files, not {len(want)}", file=sys.stderr)
                return None
        print(f"pair: setup {times['setup']:.3f} anchor {times['anchor']:.3f}", file=sys.stderr)
        return times["setup"], times["anchor"]


def setup_figures(cab, anchor, want):
    """(median setup s, median anchor s, median of anchor ÷ setup per pair),
    or None when the screens' test helpers are not there or a run failed."""
    try:
        import instui  # noqa: F401
    except ImportError:
        return None
    os.environ.setdefault("KESTORIN_SOURCE_DIR", root)
    os.environ.setdefault("KESTORIN_BUILD_DIR", os.path.join(root, "build", "native"))
    if setup_pair(cab, anchor, want, True) is None:  # the warm-up
        return None
    pairs = []
    for rep in range(SETUP_PAIRS):
        r = setup_pair(cab, anchor, want, rep % 2 == 1)
        if r is None:
            return None
        pairs.append(r)
    return (statistics.median(p[0] for p in pairs), statistics.median(p[1] for p in pairs),
            statistics.median(p[1] / p[0] for p in pairs))


def run_timed(w, exe, args, medium):
    """One run of a Windows program that prints `seconds: S`; returns S, or
    None after a message when it failed."""
    r = w.run(exe, *args, cwd=medium, timeout=1800)
    out = r.stdout.decode("cp1256", "replace")
    if r.returncode != 0 or "seconds:" not in out or ("state:" in out and "state: finished" not in out):
        print(f"install_copy: {os.path.basename(exe)} failed ({r.returncode}): {out[-500:]}", file=sys.stderr)
        return None
    return float(out.split("seconds:")[1].split()[0])


def listing(top):
    return sorted((os.path.relpath(os.path.join(dp, f), top), os.path.getsize(os.path.join(dp, f)))
                  for dp, _, fs in os.walk(top) for f in fs)


def main():
    bench_dir = os.path.join(root, "build", "bench-install")
    medium = os.path.join(bench_dir, "medium")
    cab = os.path.join(medium, "CAB")
    make_tree(cab)
    total = sum(os.path.getsize(os.path.join(dp, f)) for dp, _, fs in os.walk(cab) for f in fs)
    count = sum(len(fs) for _, _, fs in os.walk(cab))
    drive = os.path.join(iw.bin_dir(), "install_drive.exe")
    anchor = os.path.join(iw.bin_dir(), "copy_anchor.exe")
    if not os.path.exists(anchor):
        print(f"install_copy: {anchor} missing (scripts/build)", file=sys.stderr)
        return 1
    # The copy needs no Persian file names: Wine's default locale, which
    # costs less per file than the fa_IR locale does under Wine.
    cp_runs, seq_runs, anchor_runs = [], [], []
    with wine.Prefix() as w:
        # Wine's libraries and the tree in memory before anything is timed;
        # the warm-up's copy is what every later copy must hold.
        if run_timed(w, anchor, ["CAB", "C:\\Warm"], medium) is None:
            return 1
        want = listing(w.unix_path("C:\\Warm"))
        shutil.rmtree(w.unix_path("C:\\Warm"))
        # The same tree on all sides, written to the prefix's file system;
        # runs alternate (which of the two goes first too), each on a file
        # system as the last left it: after a sync, with no other copy on it.
        for rep in range(REPEAT):
            jobs = [(anchor_runs, anchor, ["CAB", f"C:\\Anchor{rep}"], f"C:\\Anchor{rep}"),
                    (seq_runs, drive, [f"C:\\Kestorin{rep}", "--quiet"], f"C:\\Kestorin{rep}")]
            for runs, exe, args, target in jobs if rep % 2 == 0 else reversed(jobs):
                subprocess.run(["sync"])
                t = run_timed(w, exe, args, medium)
                if t is None:
                    return 1
                runs.append(t)
                print(f"run: {os.path.basename(exe)} {t:.3f}", file=sys.stderr)  # the spread behind the medians
                # Both end with the same tree: the anchor does the same work.
                got = [e for e in listing(w.unix_path(target))
                       if e[0] not in ("INSTALL.CFG", "Kestorin.EXE", "Uninstall.EXE")]
                if got != want:
                    print(f"install_copy: {os.path.basename(exe)} copied {len(got)} files, not {len(want)}",
                          file=sys.stderr)
                    return 1
                shutil.rmtree(w.unix_path(target))
            target_cp = os.path.join(w.root, "cp-copy")
            subprocess.run(["sync"])
            t0 = time.monotonic()
            subprocess.run(["cp", "-r", cab, target_cp], check=True)
            cp_runs.append(time.monotonic() - t0)
            shutil.rmtree(target_cp)
    seq_s, anchor_s, cp_s = (statistics.median(r) for r in (seq_runs, anchor_runs, cp_runs))
    setup = setup_figures(cab, anchor, want)
    print(f"install_tree_files: {count}")
    print(f"install_tree_mb: {total / 1e6:.1f}")
    print(f"install_copy_s: {seq_s:.3f}")
    print(f"install_copy_anchor_s: {anchor_s:.3f}")
    print(f"install_copy_vs_anchor: {anchor_s / seq_s:.2f}")
    print(f"cp_s: {cp_s:.3f}")
    if setup is not None:
        print(f"install_setup_s: {setup[0]:.3f}")
        print(f"install_setup_anchor_s: {setup[1]:.3f}")
        print(f"install_setup_vs_anchor: {setup[2]:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
