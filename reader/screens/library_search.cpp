/*
 * Runs the full-text search and shows the page of a chosen hit. A query goes from the box through
 * searchmain, which scans the content table by way of hooks and adds a tree node for each reported
 * hit, tagged with its record number. A click on a node takes that number back, reads the record
 * again, builds a page, writes it to a result file and loads that in the browser. Both halves
 * share last_, the query kept by the latest search, so that search must have run before a page can
 * be built from it.
 */
#include "screens/library_search.h"

#include <QButtonGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <optional>

#include "app/guard.h"
#include "app/trace.h"
#include "browser/browser.h"
#include "core/cancel.h"
#include "core/cp1256.h"
#include "core/fulltext_table.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/resultpage.h"
#include "core/table/table.h"
#include "core/text.h"
#include "core/ui.h"
#include "screens/library.h"
#include "screens/library_layout.h"
#include "screens/library_support.h"
#include "screens/library_search_layout.h"
#include "widgets/hotarea.h"
#include "widgets/progress_window.h"

namespace kreader {

namespace {

namespace SL = library_search_layout;

// On a result node: its page could not be built at its last click.
constexpr int kRefusedRole = Qt::UserRole + 2;

// The core works on windows-1256 bytes and the widgets on Unicode, so texts cross here in both
// directions by way of UTF-8.
QString from_cp1256(std::string_view s) { return QString::fromStdString(kcore::cp1256_to_utf8(s)); }
std::string to_cp1256(const QString& s) { return kcore::utf8_to_cp1256(s.toStdString()); }

// A rectangle of the screen in the coordinates of the search page.
QRect in_page(const QRect& r) { return r.translated(-library_layout::Pageframe1.topLeft()); }

// The font of settings line 1: the name before the first comma, the size
// read from the two characters after it.
void apply_list_font(QWidget* w) {
    const std::string& line = kcore::globals().printer_line(1);
    // An empty settings line leaves the widget's font as it is.
    if (line.empty()) return;
    QFont font = w->font();
    // For a line such as "Arial,12,1" the family is "Arial" and the size is read from "12".
    // Without a comma the whole line is the family, since substr then runs to the end, and the
    // size stays.
    const std::size_t comma = line.find(',');
    font.setFamily(from_cp1256(line.substr(0, comma)));
    if (comma != std::string::npos) {
        const int size = static_cast<int>(kcore::leading_number(std::string_view(line).substr(comma + 1, 2)));
        if (size > 0) font.setPointSize(size);
    }
    w->setFont(font);
}

}  // namespace

// The screen is the QObject parent and the controls are children of its page, so Qt frees them all
// and no destructor is needed. page2() must exist by now, because each control is placed in it.
LibrarySearch::LibrarySearch(main_lib& screen) : QObject(&screen), screen_(screen) {
    QWidget* page = screen.page2();

    search_var_ = new QLineEdit(page);
    search_var_->setObjectName(QStringLiteral("Search_var"));
    search_var_->setGeometry(in_page(SL::Search_var));
    search_var_->setMaxLength(50);
    search_var_->setLayoutDirection(Qt::RightToLeft);
    apply_list_font(search_var_);
    search_var_->installEventFilter(this);

    start_seach_ = new HotArea(QStringLiteral("StartSeach"), in_page(SL::StartSeach), page);
    start_seach_->set_hover_picture(QString::fromStdString(kcore::paths::work("image\\search.png")));
    if (QLabel* hover = start_seach_->hover_picture()) hover->setObjectName(QStringLiteral("startseach21"));
    connect(start_seach_, &HotArea::clicked, this, &LibrarySearch::searchmain);

    // Two buttons without captions; neither is chosen when the screen opens.
    optiongroup1_ = new QButtonGroup(this);
    optiongroup1_->setObjectName(QStringLiteral("Optiongroup1"));
    optiongroup1_->setExclusive(true);
    // Ids start at 1 because the id is the option's value; checkedId() gives -1 while nothing is
    // chosen, which leaves 0 free for that case.
    int id = 1;
    for (const QRect& r : {SL::Option1, SL::Option2}) {
        auto* b = new QRadioButton(page);
        b->setObjectName(QStringLiteral("Option%1").arg(id));
        b->setGeometry(in_page(r));
        b->setLayoutDirection(Qt::RightToLeft);
        b->setCursor(Qt::PointingHandCursor);
        optiongroup1_->addButton(b, id++);
    }

    contor_ = new QLabel(page);
    contor_->setObjectName(QStringLiteral("Contor"));
    contor_->setGeometry(in_page(SL::Contor));
    contor_->setLayoutDirection(Qt::RightToLeft);
    contor_->setAlignment(Qt::AlignCenter);
    contor_->setStyleSheet(QStringLiteral("color: #fff3c0; font-weight: bold;"));

    tree_ = new QTreeWidget(page);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setGeometry(in_page(SL::TreeView));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    // The tree look and Escape on the tree come with the node-click handler.
    screen.set_node_click(tree_, [this](QTreeWidgetItem* item) { node_click(item); });
}

int LibrarySearch::option_value() const {
    const int id = optiongroup1_->checkedId();
    return id < 0 ? 0 : id;
}

void LibrarySearch::set_option_value(int value) {
    // An id without a button, such as 0 or 3, changes nothing, so this cannot bring the group back
    // to "none chosen".
    if (QAbstractButton* b = optiongroup1_->button(value)) b->setChecked(true);
}

// Starts the search for both the main Enter key and the keypad's. Returning true ends the event
// here, so the box does not handle the same key press a second time.
bool LibrarySearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == search_var_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            searchmain();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Called from the scan's hit hook, so nodes appear in the order the hits are found while the scan
// is still running. The tree owns each item from its construction, and the tag set here is what
// node_click later reads the record from.
void LibrarySearch::add_result(std::uint32_t recno, const QIcon& icon) {
    const kcore::Record rec = screen_.table().record(recno);
    const kcore::ResultNode n = kcore::result_node(rec.code(), rec.name(), recno);
    auto* item = new QTreeWidgetItem(tree_);
    item->setText(0, from_cp1256(n.text));
    item->setData(0, Qt::UserRole + 1, QString::fromStdString(n.key));
    main_lib::set_node_tag(item, recno);
    item->setIcon(0, icon);
    if (tracing()) trace("fulltext result " + std::to_string(recno));
}

void LibrarySearch::searchmain() {
    kcore::Globals& g = kcore::globals();
    // Old results go before the query is looked at: an empty query also leaves an empty tree,
    // while last_ and the hit count keep their earlier values.
    tree_->clear();

    const std::string query = kcore::normalise_query(to_cp1256(search_var_->text()));
    if (tracing()) trace("fulltext query " + kcore::cp1256_to_utf8(query));
    if (query.empty()) {
        trace("fulltext empty query");
        kcore::ui::notice(kcore::kSearchEmptyQuery, false);
        return;
    }
    // Kept in the member and not in a local, because node_click needs the query long after this
    // call has returned.
    last_ = kcore::make_fulltext_query(query, option_value());
    g.WORD_HTML = last_.words;
    contor_->setText(QStringLiteral("0"));

    // Every result node shows the pen, and the pencil while selected.
    QIcon icon(screen_.picture("pen"));
    icon.addPixmap(screen_.picture("pencil"), QIcon::Selected);

    kcore::FullTextScanResult result;
    // Optional, so that the cancel state can be ended before the function returns and its messages
    // are shown.
    std::optional<kcore::Cancel> addam;
    addam.emplace();  // Escape runs run_esc until the scan has ended
    ProgressWindow progress(kcore::kSearchProgressTitle, &screen_);
    progress.show();

    // The hooks hold references to locals of this call (icon, progress, addam), so they must not
    // be kept beyond it. poll uses check(), cancelled only reads the flag with raised().
    kcore::FullTextScanHooks hooks;
    hooks.progress = [&](int percent, const std::string& status) { progress.update_progress(percent, status); };
    hooks.status = [&](const std::string& status) { progress.set_status(status); };
    hooks.hit = [&](std::uint32_t recno) { add_result(recno, icon); };
    hooks.poll = [&] { addam->check(); };
    hooks.cancelled = [&] { return addam->raised(); };
    hooks.unreadable = [](std::uint32_t recno, const kcore::PageFailure& why) {
        if (tracing()) trace("fulltext unreadable " + std::to_string(recno));
        KREPORT("SEARCHMAIN", why.error_number, why.message);
    };
    // With a table that failed to open the scan is skipped, and the steps below run on the result
    // as it was constructed.
    if (screen_.table().is_open()) {
        kcore::TableFullTextSource source(screen_.table());
        result = kcore::fulltext_scan(source, kcore::FullTextMatcher(last_), hooks);
    }
    // After a scan through all of a 500-record table the current record is 501, so it need not
    // name a record that exists.
    screen_.set_current_record(result.stop_record);
    // Must be read before the reset below, which destroys the flag.
    const bool cancelled = addam->raised();
    addam.reset();  // Escape closes the screen again
    progress.complete(cancelled ? kcore::kSearchCancelled : kcore::kSearchFinished);

    g.javab = std::to_string(result.hits);
    contor_->setText(QString::fromStdString(g.javab));
    // This depends on the count alone, so a search cancelled before its first hit shows the same
    // message and clears the page as well.
    if (result.hits == 0) {
        trace("fulltext no hit");
        kcore::ui::msgbox(kcore::kSearchNoHit, 16, kcore::kSearchCaption);
        screen_.browser()->clear_body();
    }
    trace("fulltext search " + g.javab + (cancelled ? " cancelled" : " done") + " stop " +
          std::to_string(result.stop_record));
}  // the progress window closes here

// Works in stages, each ending the call on failure: read the record, build the page, write the
// file, navigate. The browser is touched only in the last one, so an earlier failure leaves its
// page in place.
void LibrarySearch::node_click(QTreeWidgetItem* item) {
    if (!item) return;
    const QString tag = main_lib::node_tag(item);
    if (tag.isEmpty()) return;
    kcore::Table& table = screen_.table();
    const std::uint32_t recno = tag.toUInt();
    kcore::Record rec;
    // A failed read is turned into a failure inside the guard, which reports it; the current
    // record then stays where it was.
    if (!KGUARD("MAIN_LIB", [&] {
            kcore::Status st;
            rec = table.record(recno, &st);
            if (!st) kcore::fail(st.error_number, st.message);
        }))
        return;
    screen_.set_current_record(recno);

    kcore::Globals& g = kcore::globals();
    // A page too large to build (or any failure building it) is lost; the
    // page shown stays.
    std::string page;
    const bool built = KGUARD("MAIN_LIB", [&] {
        const std::string fragment =
            kcore::result_fragment(kcore::result_entry(rec), last_, option_value(), kcore::table_find_by_code(table),
                                   table.record_count(), screen_.page_folder());
        // Must come before result_page, which takes the header that Cls puts into html_content.
        // The full page is collected in a local, so html_content receives it only once it is
        // complete.
        screen_.Cls();
        page = kcore::result_page(g.html_content, fragment);
    });
    // A memo of this record that cannot be read is this page's failure.
    libsupport::report_memo_failure(table, "MAIN_LIB", __LINE__);
    // Written at each click that gets this far, so a later successful build clears an earlier
    // refusal.
    item->setData(0, kRefusedRole, !built);
    if (!built) {
        trace("result page " + std::to_string(recno) + " not built");
        return;
    }
    g.html_content = std::move(page);
    KGUARD("MAIN_LIB", [&] {
        // The name is cleared before the file is replaced: if the replacement fails, the global
        // stays empty and the test below skips the navigation instead of loading a file that may
        // be gone. The old name is copied first because the replacement needs it.
        const std::string old = g.TempFileHtml2;
        g.TempFileHtml2.clear();
        g.TempFileHtml2 = kcore::replace_result_file(old, g.html_content);
    });
    if (g.TempFileHtml2.empty()) return;
    screen_.browser()->navigate_file(QString::fromStdString(g.TempFileHtml2), QStringLiteral("top"));
    trace("result page " + std::to_string(recno) + " " + g.TempFileHtml2);
}

// A node without the refused mark, including one not clicked yet, reads as false here and goes
// through select_and_show, which runs node_click as a real click would.
void LibrarySearch::show_again(QTreeWidgetItem* item) {
    if (!item) return;
    if (item->data(0, kRefusedRole).toBool()) {
        trace("result page " + main_lib::node_tag(item).toStdString() + " refused at its click");
        return;
    }
    screen_.select_and_show(tree_, item);
}

}  // namespace kreader
