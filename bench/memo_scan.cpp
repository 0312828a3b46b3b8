// Table open + every page text touched (DSC of all records): the floor under
// a full-text search.
#include <cstring>
#include <stdexcept>

#include "bench.h"
#include "core/table/table.h"

BENCH_FIGURE(memo_scan_s, 20) {
    uint64_t sum = 0;
    double s = bench::seconds([&] {
        kcore::Table t;
        if (auto st = t.open(ctx.table.string()); !st) throw std::runtime_error(st.message);
        for (uint32_t n = 1; n <= t.record_count(); ++n) {
            auto d = t.record(n).dsc();
            // One pass over the bytes, as a substring search makes.
            if (std::memchr(d.data(), 0x01, d.size())) ++sum;
            sum += d.size();
        }
    });
    bench::keep(&sum, sizeof sum);
    return s;
}
