"""The start and memory benchmark's order of runs: one unmeasured warm-up of
each side first, then rounds of one run each, the anchor first in exactly
half of them, however many rounds are asked for."""
from bench_startup import rounds
from xvfb import check

for asked in (1, 5, 6):
    order = rounds(asked)
    check(order[:2] == [("anchor", False), ("reader", False)], f"{asked}: warm-up {order[:2]}")
    measured = order[2:]
    check(all(m for _, m in measured), f"{asked}: an unmeasured run after the warm-up: {order}")
    pairs = [tuple(side for side, _ in measured[i:i + 2]) for i in range(0, len(measured), 2)]
    check(len(pairs) >= asked and all(sorted(p) == ["anchor", "reader"] for p in pairs),
          f"{asked}: rounds {pairs}")
    anchor_first = sum(p[0] == "anchor" for p in pairs)
    check(anchor_first * 2 == len(pairs), f"{asked}: the anchor first in {anchor_first} of {len(pairs)} rounds")
print("ok")
