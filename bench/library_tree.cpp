// The contents tree of the library screen over the generated table: the
// model built in one pass (table open included, as bare_scan_s), the tree
// widget filled from it, and a title search that walks every node.
#include <stdexcept>

#include "bench.h"
#include "core/contents.h"
#include "core/cp1256.h"
#include "core/table/table.h"
#include "core/title_search.h"
#include "data.h"

#ifdef KESTORIN_BENCH_QT
#include <QPixmap>
#include <QTreeWidget>

#include "screens/library.h"
#endif

namespace {

// Opens the table and builds the tree on each call, so a caller that wants only later work timed
// must call it before starting the clock. A failed addition, or a node count that differs from the
// record count, throws, so a partial tree cannot pass as a fast build.
kcore::ContentsTree build(const bench::Context& ctx) {
    kcore::Table t;
    if (auto st = t.open(ctx.table.string()); !st) throw std::runtime_error(st.message);
    kcore::ContentsTree tree("menu18");
    kcore::ContentsPass pass;
    std::uint32_t failed = 0;
    pass.failed = [&](const kcore::FailedAddition&) { ++failed; };
    pass.after_record = [](std::uint32_t) { return false; };
    kcore::build_contents(tree, t, pass);
    if (failed || tree.size() != static_cast<int>(t.record_count()))
        throw std::runtime_error("the benchmark table does not give a whole tree");
    return tree;
}

}  // namespace

BENCH_FIGURE(tree_model_s, 20) {
    int nodes = 0;
    // The temporary tree is destroyed inside the lambda, so the time covers freeing it too.
    double s = bench::seconds([&] { nodes = build(ctx).size(); });
    bench::keep(&nodes, sizeof nodes);
    return s;
}

#ifdef KESTORIN_BENCH_QT
BENCH_FIGURE(tree_widget_s, 21) {
    const kcore::ContentsTree model = build(ctx);
    QPixmap pm(20, 20);
    pm.fill(Qt::darkGreen);
    const QIcon icon(pm);
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    tree.resize(292, 610);
    std::vector<QTreeWidgetItem*> nodes;
    // Only the filling is timed: the model is built before, and the widget and its items are
    // destroyed after the value is taken.
    return bench::seconds([&] { kreader::main_lib::fill_tree(&tree, model, icon, icon, nodes); });
}
#endif

BENCH_FIGURE(title_search_s, 22) {
    const kcore::ContentsTree model = build(ctx);
    const std::string query = kcore::utf8_to_cp1256(bench::kNoSuchWord);
    // Starts at -1 so that the 0 expected below can only come from the search itself.
    int hit = -1;
    kcore::TitleSearchHost host{
        [](kcore::TitleNotice) {},
        [] {},
        [] {},
        [] { return false; },
    };
    double s = bench::seconds([&] {
        kcore::TitleSearch search;
        hit = search.search(query, model.size(),
                            [&](int i) -> std::string_view { return model.text(i); }, host);
    });
    if (hit != 0) throw std::runtime_error("the title search found a title that no node holds");
    return s;
}
