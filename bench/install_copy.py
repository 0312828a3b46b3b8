"""Copy throughput of the install sequence under Wine beside `cp -r`.

Generates a tree (thousands of files, a few hundred MB, kept in
build/bench-install), runs the install sequence on it through the test
driver install_drive.exe (setup.exe's sequence without its screens) into a
private Wine prefix, and copies the same tree with `cp -r`. Prints
`install_copy_s` (the sequence from its start to its finish: scan, free-space
check, folders, copy, later steps) and `cp_s`, medians of three alternating
runs, and `install_copy_vs_cp` (cp_s / install_copy_s: 1 is as fast as cp).
`install_setup_s` is setup.exe itself with its screens on the same tree, from
the click on [next step] to the finish picture.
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
REPEAT = 3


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


def setup_run(cab):
    """setup.exe itself on the same tree, its screens under Xvfb: seconds from
    the click on [next step] to the finish picture (polled every 0.2 s), or
    None when the screens' test helpers are not there."""
    try:
        import instui
    except ImportError:
        return None
    os.environ.setdefault("KESTORIN_SOURCE_DIR", root)
    os.environ.setdefault("KESTORIN_BUILD_DIR", os.path.join(root, "build", "native"))
    with instui.Session() as s:
        os.symlink(cab, os.path.join(s.medium, "CAB"))
        s.start()
        s.wait_form(s.WELCOME)
        s.click(s.WELCOME, instui.FORM1_NEXT)
        s.wait_only(s.PATH)
        t0 = time.monotonic()
        s.click(s.PATH, instui.NEXT)
        instui.wait_for(lambda: s.control(s.PATH, instui.OK_EXIT).visible, 1800, interval=0.2,
                        what="the finish picture")
        return time.monotonic() - t0


def main():
    bench_dir = os.path.join(root, "build", "bench-install")
    medium = os.path.join(bench_dir, "medium")
    cab = os.path.join(medium, "CAB")
    make_tree(cab)
    total = sum(os.path.getsize(os.path.join(dp, f)) for dp, _, fs in os.walk(cab) for f in fs)
    count = sum(len(fs) for _, _, fs in os.walk(cab))
    drive = os.path.join(iw.bin_dir(), "install_drive.exe")
    # The copy needs no Persian file names: Wine's default locale, which
    # costs less per file than the fa_IR locale does under Wine.
    env = None
    cp_runs, seq_runs = [], []
    with wine.Prefix() as w:
        # The same tree on both sides, written to the prefix's file system;
        # runs alternate, each after a sync so that neither pays for the
        # other's write-back.
        for rep in range(REPEAT):
            target_cp = os.path.join(w.root, f"cp-copy{rep}")
            subprocess.run(["sync"])
            t0 = time.monotonic()
            subprocess.run(["cp", "-r", cab, target_cp], check=True)
            cp_runs.append(time.monotonic() - t0)
            subprocess.run(["sync"])
            r = w.run(drive, f"C:\\Kestorin{rep}", "--quiet", cwd=medium, extra=env, timeout=1800)
            out = r.stdout.decode("cp1256", "replace")
            if r.returncode != 0 or "state: finished" not in out:
                print(f"install_copy: failed ({r.returncode}): {out[-500:]}", file=sys.stderr)
                return 1
            seq_runs.append(float(out.split("seconds:")[1].split()[0]))
            shutil.rmtree(target_cp)
            shutil.rmtree(w.unix_path(f"C:\\Kestorin{rep}"))
    seq_s, cp_s = statistics.median(seq_runs), statistics.median(cp_runs)
    setup_s = setup_run(cab)
    print(f"install_tree_files: {count}")
    print(f"install_tree_mb: {total / 1e6:.1f}")
    print(f"install_copy_s: {seq_s:.3f}")
    print(f"cp_s: {cp_s:.3f}")
    print(f"install_copy_vs_cp: {cp_s / seq_s:.2f}")
    if setup_s is not None:
        print(f"install_setup_s: {setup_s:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
