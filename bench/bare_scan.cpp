// Table open + a bare pass over all records reading what the contents tree
// needs (CODE, PARENT, NAME, IDBOOK): the floor under the tree build.
#include <stdexcept>

#include "bench.h"
#include "core/table/table.h"

BENCH_FIGURE(bare_scan_s, 10) {
    uint64_t sum = 0;
    double s = bench::seconds([&] {
        kcore::Table t;
        if (auto st = t.open(ctx.table.string()); !st) throw std::runtime_error(st.message);
        for (uint32_t n = 1; n <= t.record_count(); ++n) {
            kcore::Record r = t.record(n);
            sum += static_cast<uint64_t>(r.code() + r.parent() + r.idbook()) + r.name().size();
        }
    });
    bench::keep(&sum, sizeof sum);
    return s;
}
