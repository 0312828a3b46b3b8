"""Runs the table fuzzer for a bounded time from seeds written by python3-dbf.

A crashing input is copied to tests/fixtures/table/fuzz/, where the core
unit test replays it; commit it there with the fix.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

SRC = os.environ.get("KESTORIN_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SRC, "tests", "fixtures", "table"))
import make_tables  # noqa: E402

FUZZER = os.path.join(SRC, "build", "fuzz", "bin", "table_fuzz")
SECONDS = int(os.environ.get("KESTORIN_FUZZ_SECONDS", "45"))
FINDINGS = os.path.join(SRC, "tests", "fixtures", "table", "fuzz")

SMALL_ROWS = [
    (1, 0, "کتاب", "متن صفحه\r\nسطر دوم", "", "", 1),
    (2, 1, "فصل", "", "پانویس", "p.jpg", 1),
    (3, 2, "صفحه", "x" * 70, "", "", 2),
]


def probe_input(dbf_path, memo_path):
    dbf = open(dbf_path, "rb").read()
    memo = open(memo_path, "rb").read() if memo_path and os.path.exists(memo_path) else None
    return bytes([1 if memo is not None else 0]) + struct.pack("<I", len(dbf)) + dbf + (memo or b"")


def seeds(tmp, corpus):
    fields = "CODE N(7,0); PARENT N(7,0); NAME C(20); DSC M; SUBDSC M; ATTACH C(10); IDBOOK N(2,0)"
    made = []
    for kind, ext in (("vfp", ".fpt"), ("fp", ".fpt"), ("db3", ".dbt")):
        p = os.path.join(tmp, kind, "list")
        make_tables.write(p, fields, kind, SMALL_ROWS)
        made.append((p + ".dbf", p + ext))
    p = os.path.join(tmp, "int", "list")
    make_tables.write(p, "CODE I; PARENT I; NAME C(20); DSC M; SUBDSC C(10); ATTACH C(10); IDBOOK F(3,0)", "vfp",
                      SMALL_ROWS)
    made.append((p + ".dbf", p + ".fpt"))
    for i, (d, m) in enumerate(made):
        with open(os.path.join(corpus, f"seed{i}"), "wb") as f:
            f.write(probe_input(d, m))
    with open(os.path.join(corpus, "seed_nomemo"), "wb") as f:
        f.write(probe_input(made[0][0], None))


def main():
    if not os.access(FUZZER, os.X_OK):
        print(f"fuzzer not built: {FUZZER} (scripts/build makes it)")
        return 1
    with tempfile.TemporaryDirectory(prefix="kestorin-fuzz-") as tmp:
        corpus = os.path.join(tmp, "corpus")
        artifacts = os.path.join(tmp, "artifacts")
        os.makedirs(corpus)
        os.makedirs(artifacts)
        seeds(os.path.join(tmp, "tables"), corpus)
        cmd = [FUZZER, f"-max_total_time={SECONDS}", "-max_len=8192", "-timeout=10", "-rss_limit_mb=2048",
               "-print_final_stats=1", f"-artifact_prefix={artifacts}/", corpus]
        env = dict(os.environ, ASAN_OPTIONS="abort_on_error=0:detect_leaks=1")
        r = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        tail = "\n".join(r.stdout.splitlines()[-25:])
        found = sorted(os.listdir(artifacts))
        if r.returncode != 0 or found:
            os.makedirs(FINDINGS, exist_ok=True)
            for name in found:
                shutil.copy(os.path.join(artifacts, name), os.path.join(FINDINGS, name))
            print(tail)
            print(f"fuzzer failed (exit {r.returncode}); inputs kept in {FINDINGS}: {found}")
            return 1
        print(tail)
        return 0


if __name__ == "__main__":
    sys.exit(main())
