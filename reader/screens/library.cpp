/*
 * The library screen: a tree of books and their entries beside a web view that shows the chosen
 * record. The constructor opens the table and builds the controls, and `start` fills the tree by
 * one pass over the table. Clicks, keyboard moves and search hits all reach the handler kept for
 * the tree, which for the main tree reads the record and replaces the page body. `contents_` and
 * `nodes_` run in parallel, so a node number of the model leads directly to its tree item. Long
 * passes let events in while they run, so flags such as `building_` and `programmatic_select_`
 * hold back closing and false clicks.
 */
#include "screens/library.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <fstream>
#include <optional>

#include "app/search_path.h"
#include "app/trace.h"
#include "browser/browser.h"
#include "core/cancel.h"
#include "core/cp1256.h"
#include "core/pages.h"
#include "os/os.h"
#include "screens/library_layout.h"
#include "screens/library_support.h"
#include "widgets/hotarea.h"

namespace kreader {

namespace layout = library_layout;

namespace {

constexpr const char* kRoutine = "MAIN_LIB";
// The item data that holds the table record number, stored as decimal text.
constexpr int kTagRole = Qt::UserRole;

// windows-1256 bytes as a QString, without a detour through UTF-8 (the tree
// is filled with many short texts).
QString from_cp1256(std::string_view bytes) {
    // Each byte gives exactly one QChar, so the length is known beforehand and the loop overwrites
    // the whole uninitialised string.
    QString s(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = s.data();
    for (char c : bytes) *out++ = QChar(static_cast<char16_t>(kcore::cp1256_char(static_cast<unsigned char>(c))));
    return s;
}

std::string to_cp1256(const QString& text) { return kcore::utf8_to_cp1256(text.toStdString()); }

// The font of a settings font text: the name before the first comma, the
// size the whole number in the two characters after it. The style letters
// are not applied.
std::optional<QFont> list_font(const std::string& font_text, const QFont& base) {
    // No font text means no font, and the callers then leave the widget's font as it is.
    if (font_text.empty()) return std::nullopt;
    QFont font = base;
    std::size_t comma = font_text.find(',');
    // Without a comma the whole text is the name and the size of `base` stays. "Tahoma,12,B" gives
    // the family Tahoma at 12 points.
    font.setFamily(from_cp1256(font_text.substr(0, comma)));
    if (comma != std::string::npos) {
        int size = static_cast<int>(libsupport::leading_number(font_text.substr(comma + 1, 2)));
        if (size > 0) font.setPointSize(size);
    }
    return font;
}

// "RGB(r,g,b)" as a colour.
QColor rgb_text_colour(const std::string& text) {
    int r = 0, g = 0, b = 0;
    // Anything but three numbers gives an invalid colour, which the caller tests before it uses
    // it.
    if (std::sscanf(text.c_str(), "RGB(%d,%d,%d)", &r, &g, &b) != 3) return {};
    return QColor(r, g, b);
}

}  // namespace

// The order matters: `load_step` needs the table object, the controls need the page folder and the
// temporary names it sets, and the tools attached last need the finished controls.
main_lib::main_lib(QWidget* host) : QWidget(host) {
    setObjectName(QStringLiteral("MAIN_LIB"));
    setWindowTitle(from_cp1256("\x98\xca\xc7\xc8\xce\xc7\xe4\xe5"));
    setLayoutDirection(Qt::RightToLeft);
    // Closing the widget does not delete it; `close_step` releases it when the closing work is
    // done.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    if (host)
        setGeometry(host->rect());
    else
        resize(layout::width, layout::height);
    contents_ = std::make_unique<kcore::ContentsTree>();
    table_ = std::make_unique<kcore::Table>();
    load_step();
    set_up_controls();
    attach_library_tools(*this);
}

main_lib::~main_lib() = default;

// ---- load step and set-up

void main_lib::load_step() {
    // Files named without a folder are looked for in data alone from now on
    // (also after the screen has closed).
    set_search_path({"data"});
    // Kept in windows-1256 bytes, the encoding in which the pages are put together.
    page_folder_ = kcore::utf8_to_cp1256(libsupport::working_folder());
    libsupport::open_content_table(*table_);
    current_record_ = 1;
    // A random name for this opening's result page. `close_step` deletes the file if it was
    // written.
    libsupport::TempFileHtml2() = libsupport::temp_file(libsupport::R_RAND(10) + ".htm");
    set_background("image\\m01.jpg");
}

void main_lib::set_up_controls() {
    // Loaded before the tree is made, because the tree takes its icon size from "openbook". A
    // picture that cannot be loaded is stored as an empty one.
    for (const char* key : {"openbook", "question", "pen", "pencil"}) {
        QPixmap pm;
        pm.load(QString::fromStdString(libsupport::work(std::string("image\\") + key + ".png")));
        pictures_[key] = pm;
    }

    browser_ = new WebBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser"));
    browser_->setGeometry(layout::WebBrowser);
    // Escape in the page closes the screen as on the form.
    connect(browser_, &WebBrowser::escape_pressed, this, [this] {
        // Ignored during a build or a cancellable pass: those let events in, and the screen would
        // close under the running loop.
        if (!building_ && !kcore::Cancel::running()) close_step();
    });
    connect(browser_, &WebBrowser::page_renewed, this, [] { trace("library page renewed"); });
    set_up_browser();

    web_icon_ = new QWidget(this);
    web_icon_->setObjectName(QStringLiteral("WebIcon"));
    web_icon_->setGeometry(layout::WebIcon);
    // The layout gives positions on the form, while a child is placed relative to its parent. An
    // area at x 120 in a parent at x 100 goes to x 20.
    auto in_icon = [](const QRect& r) { return r.translated(-layout::WebIcon.topLeft()); };

    pageframe_ = new QStackedWidget(this);
    pageframe_->setObjectName(QStringLiteral("Pageframe1"));
    pageframe_->setGeometry(layout::Pageframe1);
    pageframe_->setLayoutDirection(Qt::RightToLeft);
    pageframe_->setFrameShape(QFrame::NoFrame);
    page1_ = new QWidget;
    page1_->setObjectName(QStringLiteral("Page1"));
    page2_ = new QWidget;
    page2_->setObjectName(QStringLiteral("Page2"));
    pageframe_->addWidget(page1_);
    pageframe_->addWidget(page2_);
    auto in_page = [](const QRect& r) { return r.translated(-layout::Pageframe1.topLeft()); };

    const std::string& font_line = libsupport::printer_line(1);

    search_var_ = new QLineEdit(page1_);
    search_var_->setObjectName(QStringLiteral("Search_var"));
    search_var_->setGeometry(in_page(layout::Search_var));
    search_var_->setMaxLength(50);
    search_var_->setLayoutDirection(Qt::RightToLeft);
    if (auto f = list_font(font_line, search_var_->font())) search_var_->setFont(*f);
    connect(search_var_, &QLineEdit::returnPressed, this, &main_lib::search_enter);

    tree_ = new QTreeWidget(page1_);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setGeometry(in_page(layout::TreeView));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setUniformRowHeights(true);
    // The column is as wide as its longest text, so long titles are reached by scrolling instead
    // of being cut off.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The main tree gets its look and connections here. `set_node_click` leaves them out for this
    // tree, so they are not made twice.
    apply_tree_look(tree_);
    set_node_click(tree_, [this](QTreeWidgetItem* item) { show_entry(item); });

    bar_ = new QProgressBar(page1_);
    bar_->setObjectName(QStringLiteral("Bar"));
    bar_->setGeometry(in_page(layout::Bar));
    bar_->setTextVisible(false);
    bar_->hide();

    // Tools: caption-less labels over the drawn buttons.
    make_tool("StartSeach", in_page(layout::StartSeach), page1_, "image\\search.png",
              "\xcc\xd3\xca\xcc\xe6 \xcf\xd1 \xda\xe4\xc7\xe6\xed\xe4 \xe6 \xdd\xd5\xe1 \xe5\xc7\xed \x98\xca\xc7\xc8");
    // The tool has just been made as a HotArea, which makes the cast valid; the hover picture may
    // still be absent.
    if (auto* hover = static_cast<HotArea*>(tools_["StartSeach"])->hover_picture())
        hover->setObjectName(QStringLiteral("startseach21"));
    make_tool("menu1", layout::menu1, this, nullptr, nullptr);
    make_tool("MENU3", layout::MENU3, this, nullptr, nullptr);
    make_tool("Exit", layout::Exit, this, "image\\mini.png", nullptr);
    make_tool("minimize", layout::minimize, this, "image\\retern.png", nullptr);
    make_tool("ZoomOut", in_icon(layout::ZoomOut), web_icon_, "image\\p_zoomout.png",
              "\xc7\xdd\xd2\xc7\xed\xd4 \xdd\xe6\xe4\xca \xe3\xca\xe4");
    make_tool("MaxPage", in_icon(layout::MaxPage), web_icon_, "image\\p_zoom.png",
              "\xc8\xd2\xd1\x90 \xe4\xe3\xc7\xed\xed \xd5\xdd\xcd\xe5 \xe4\xe3\xc7\xed\xd4 \xe3\xca\xe4");
    make_tool("ZoomNormal", in_icon(layout::ZoomNormal), web_icon_, "image\\p_normal..png",
              "\xe4\xd1\xe3\xc7\xe1 \xd3\xc7\xd2\xed \xdd\xe6\xe4\xca \xe3\xca\xe4");
    make_tool("Zoomin", in_icon(layout::Zoomin), web_icon_, "image\\p_zoomin.png",
              "\x98\xc7\xe5\xd4 \xdd\xe6\xe4\xca \xe3\xca\xe4");
    make_tool("save", layout::save, this, "image\\note--goto.png",
              "\xc7\xe4\xca\xde\xc7\xe1 \xc8\xe5 \xed\xc7\xcf\xcf\xc7\xd4\xca");
    make_tool("notepad", layout::notepad, this, "image\\note--note.png", "\xed\xc7\xcf\xcf\xc7\xd4\xca");
    make_tool("Printer", layout::Printer, this, "image\\note--print.png", "\x8d\xc7\x81");

    // A tool without an action here does nothing when clicked until `on_tool_click` gives it one.
    on_tool_click("StartSeach", [this] { search(); });
    on_tool_click("menu1", [this] { menu1_click(); });
    on_tool_click("Exit", [this] { close_step(); });
}

// Makes a clickable area and registers it under its name. A null picture or tooltip leaves that
// part out.
QWidget* main_lib::make_tool(const char* name, const QRect& area, QWidget* parent, const char* hover_picture,
                             const char* tooltip_cp1256) {
    auto* label = new HotArea(QString::fromLatin1(name), area, parent);
    if (hover_picture) label->set_hover_picture(QString::fromStdString(libsupport::work(hover_picture)));
    if (tooltip_cp1256) label->setToolTip(from_cp1256(tooltip_cp1256));
    std::string key = name;
    // The action is looked up at the click, not bound now, so it can be set or replaced after the
    // tool exists. The lambda holds its own copy of the name.
    connect(label, &HotArea::clicked, this, [this, key] {
        auto it = tool_actions_.find(key);
        if (it != tool_actions_.end() && it->second) it->second();
    });
    tools_[key] = label;
    return label;
}

void main_lib::set_up_browser() {
    // html_content: the page header, CR, the page's end; written to main.html
    // in the temporary folder (replacing an earlier one) and navigated.
    std::string& html = libsupport::html_content();
    html.clear();
    Cls();
    html += '\r';
    html += "</body></html>";
    const std::string file = libsupport::temp_file("main.html");
    // When the file cannot be written the browser is not navigated, so it does not show an older
    // main.html.
    bool written = libsupport::guarded(kRoutine, __LINE__, [&] { libsupport::write_file(file, html); });
    if (written) browser_->navigate_home_file(QString::fromStdString(file));
}

// Assigns the header instead of appending it, so whatever the shared page text held is dropped.
void main_lib::Cls() { libsupport::html_content() = kcore::page_header(page_folder_); }

// Must run once per tree, since each run adds another set of connections. Settings that are empty
// or unreadable leave the tree's own font and colour.
void main_lib::apply_tree_look(QTreeWidget* tree) const {
    tree->setLayoutDirection(Qt::RightToLeft);
    QColor back = rgb_text_colour(libsupport::codecolor2rgb(libsupport::printer_line(3)));
    if (back.isValid()) {
        QPalette pal = tree->palette();
        pal.setColor(QPalette::Base, back);
        tree->setPalette(pal);
    }
    if (auto f = list_font(libsupport::printer_line(1), tree->font())) tree->setFont(*f);
    const QSize icon = picture("openbook").size();
    if (!icon.isEmpty()) tree->setIconSize(icon);
    // Both connections look the handler up when they fire, so `set_node_click` can exchange it
    // without reconnecting.
    connect(tree, &QTreeWidget::itemClicked, this, [this, tree](QTreeWidgetItem* item) {
        auto it = node_clicks_.find(tree);
        if (it != node_clicks_.end() && item) it->second(item);
    });
    // Moving the selection with the keyboard shows the node as a click does.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree](QTreeWidgetItem* item) {
        // With the mouse the current item changes while the button is still down, and the click
        // signal follows. Skipping that case keeps the entry from being shown twice.
        if (programmatic_select_ || !item || QGuiApplication::mouseButtons() != Qt::NoButton) return;
        auto it = node_clicks_.find(tree);
        if (it != node_clicks_.end()) it->second(item);
    });
    tree->installEventFilter(const_cast<main_lib*>(this));
}

// An unknown key gives an empty pixmap, which draws nothing.
QPixmap main_lib::picture(std::string_view key) const {
    auto it = pictures_.find(key);
    return it == pictures_.end() ? QPixmap() : it->second;
}

// The selected state has its own picture: a book changes from "openbook" to "question", an entry
// from "pen" to "pencil".
QIcon main_lib::node_icon(bool book) const {
    QIcon icon;
    icon.addPixmap(picture(book ? "openbook" : "pen"), QIcon::Normal);
    icon.addPixmap(picture(book ? "question" : "pencil"), QIcon::Selected);
    return icon;
}

// ---- tools and pages

QWidget* main_lib::tool(std::string_view name) const {
    auto it = tools_.find(name);
    return it == tools_.end() ? nullptr : it->second;
}

void main_lib::on_tool_click(std::string_view name, std::function<void()> action) {
    tool_actions_[std::string(name)] = std::move(action);
}

void main_lib::show_page1() { pageframe_->setCurrentWidget(page1_); }
void main_lib::show_page2() { pageframe_->setCurrentWidget(page2_); }

// The old background stays in place until the new picture has loaded. A missing or unreadable file
// returns false and changes nothing on the screen.
bool main_lib::set_background(const std::string& windows_relative) {
    const QString file = QString::fromStdString(libsupport::work(windows_relative));
    if (!QFile::exists(file)) return false;
    QPixmap pm;
    if (!pm.load(file)) return false;
    background_ = pm;
    background_file_ = file;
    update();
    return true;
}

void main_lib::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), QColor(0, 64, 128));
    else
        p.drawPixmap(0, 0, background_);
}

// ---- life cycle

void main_lib::start() {
    // `close_step` sets the keyboard mode to "En" when the screen closes.
    kos::keymode("fa");
    menu1_click();
}

void main_lib::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !building_ && !kcore::Cancel::running()) {
        close_step();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Works for every tree that went through `apply_tree_look`, which installs this filter. Returning
// true keeps the key from the tree.
bool main_lib::eventFilter(QObject* watched, QEvent* event) {
    // Escape on a tree closes the screen (the tree would only ignore it).
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        qobject_cast<QTreeWidget*>(watched) && !building_ && !kcore::Cancel::running()) {
        close_step();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs once, whichever of the ways to close comes first. The number of the record shown last is
// written as digits to the `lastbook` file, and the file steps are guarded separately, so each is
// tried on its own.
void main_lib::close_step() {
    if (closing_) return;
    closing_ = true;
    kos::keymode("En");
    const std::string& result_page = libsupport::TempFileHtml2();
    if (!result_page.empty() && libsupport::exists(result_page))
        libsupport::guarded(kRoutine, __LINE__, [&] { libsupport::remove_file(result_page); });
    const std::string digits = std::to_string(current_record_);
    libsupport::guarded(kRoutine, __LINE__, [&] { libsupport::write_file(libsupport::lastbook(), digits); });
    trace("library closed " + digits);
    // Sent while the screen still exists, so receivers can read from it.
    Q_EMIT closed();
    hide();
    // Deferred, because the call may come from an event of this screen or of one of its children.
    deleteLater();
}

// ---- the contents tree

QTreeWidgetItem* main_lib::selected_node() const {
    // The current item goes before the selection; null means that neither exists.
    if (auto* item = tree_->currentItem()) return item;
    auto sel = tree_->selectedItems();
    return sel.isEmpty() ? nullptr : sel.front();
}

QString main_lib::node_tag(const QTreeWidgetItem* item) {
    return item ? item->data(0, kTagRole).toString() : QString();
}

void main_lib::set_node_tag(QTreeWidgetItem* item, std::uint32_t record) {
    item->setData(0, kTagRole, QString::number(record));
}

// For a tree already known just the handler is exchanged. A new tree also gets its look and
// connections, except the main tree, which had them at set-up.
void main_lib::set_node_click(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> handler) {
    bool known = node_clicks_.count(tree) != 0;
    node_clicks_[tree] = std::move(handler);
    if (!known && tree != tree_) apply_tree_look(tree);
}

void main_lib::select_and_show(QTreeWidget* tree, QTreeWidgetItem* item) {
    if (!tree || !item) return;
    // The flag silences the selection signal, and the handler is then called once by hand. This
    // also shows an item that was already current, for which no signal would come.
    programmatic_select_ = true;
    tree->setCurrentItem(item);
    item->setSelected(true);
    tree->scrollToItem(item);
    programmatic_select_ = false;
    auto it = node_clicks_.find(tree);
    if (it != node_clicks_.end()) it->second(item);
}

void main_lib::menu1_click() {
    show_page1();
    if (built_) {
        // Built once per opening: only the selected entry is shown again.
        if (auto* item = selected_node()) select_and_show(tree_, item);
        return;
    }
    // Set before the build, not after it: the build lets events in, and a second click on `menu1`
    // must not start another one.
    built_ = true;
    build_tree();
}

// Reads the table into the model first and makes the tree items from it afterwards, then shows the
// chosen entry if there is one. The two phases are timed separately for the trace.
void main_lib::build_tree() {
    trace("library build start");
    QElapsedTimer clock;
    clock.start();
    current_record_ = 1;
    tree_->clear();
    nodes_.clear();
    contents_ = std::make_unique<kcore::ContentsTree>(libsupport::booklink());
    // A table that is not open counts as empty, so the progress range becomes 0.
    const std::uint32_t count = table_->is_open() ? table_->record_count() : 0;
    // From here Escape does not close the screen, because the pass below works on members of this
    // object.
    building_ = true;
    {
        // The block ends the long loop before the tree widget is filled.
        libsupport::LongLoop addam;
        // The bar takes a signed int, so larger record counts are capped at its highest value.
        bar_->setRange(0, static_cast<int>(std::min<std::uint32_t>(count, INT32_MAX)));
        bar_->setValue(0);
        bar_->show();
        kcore::ContentsPass pass;
        // A node that cannot be added is logged with its reason, and the model keeps the failures
        // for the trace below.
        pass.failed = [](const kcore::FailedAddition& why) { libsupport::log_failed_addition(kRoutine, __LINE__, why); };
        // The progress goes up by one with each record; the bar is given it
        // (and painted) whenever the loop lets the event loop in.
        std::uint32_t progress = 0;
        addam.on_poll([&] {
            bar_->setValue(static_cast<int>(progress));
            bar_->repaint();
        });
        pass.after_record = [&](std::uint32_t rec) {
            progress = rec;
            return addam.check(rec);
        };
        current_record_ = kcore::build_contents(*contents_, *table_, pass);
        // The last poll may lie some records back, so the bar is brought up to the final count.
        bar_->setValue(static_cast<int>(progress));
        bar_->hide();
    }
    const qint64 pass_ms = clock.elapsed();
    building_ = false;
    // The tree makes a node current by itself when filled or focused: that
    // is no click.
    programmatic_select_ = true;
    fill_tree_widget();
    tree_->setFocus();
    programmatic_select_ = false;
    trace("library built " + std::to_string(contents_->size()) + " nodes, " +
          std::to_string(contents_->failures().size()) + " failed (pass " + std::to_string(pass_ms) + " ms, tree " +
          std::to_string(clock.elapsed() - pass_ms) + " ms)");
    // Node numbers start at 1 and 0 means no choice: node 1 is `nodes_[0]`.
    if (int chosen = contents_->chosen()) {
        select_and_show(tree_, nodes_[static_cast<std::size_t>(chosen - 1)]);
        tree_->setFocus();
    }
    Q_EMIT contents_built();
}

void main_lib::fill_tree_widget() { fill_tree(tree_, *contents_, node_icon(true), node_icon(false), nodes_); }

// Makes one item per model node in model order, so node n is `nodes[n - 1]`. A parent must
// therefore come before its entries: an entry with parent 1 is added under `nodes[0]`, which has
// to exist by then.
void main_lib::fill_tree(QTreeWidget* tree, const kcore::ContentsTree& model, const QIcon& book, const QIcon& entry,
                         std::vector<QTreeWidgetItem*>& nodes) {
    QList<QTreeWidgetItem*> tops;
    nodes.clear();
    nodes.reserve(static_cast<std::size_t>(model.size()));
    for (const kcore::ContentsNode& n : model.nodes()) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, from_cp1256(model.text(n)));
        item->setIcon(0, n.book() ? book : entry);
        set_node_tag(item, n.record);
        if (n.book())
            tops.push_back(item);
        else
            nodes[static_cast<std::size_t>(n.parent - 1)]->addChild(item);
        nodes.push_back(item);
    }
    // The books are added together with their finished branches, so the tree takes them in one
    // step instead of one insertion per node. From here the tree owns the items.
    tree->addTopLevelItems(tops);
}

// ---- page display

void main_lib::show_entry(QTreeWidgetItem* item) {
    const QString tag = node_tag(item);
    // An item without a tag stands for no record and leaves the page as it is.
    if (tag.isEmpty()) return;
    const std::uint32_t rec = tag.toUInt();
    kcore::Record r;
    // If the record cannot be read, the current record, background and page all stay those of the
    // previous entry.
    if (!libsupport::guarded(kRoutine, __LINE__, [&] { r = libsupport::go_record(*table_, rec); })) return;
    current_record_ = rec;
    set_background(kcore::book_picture(static_cast<double>(r.idbook())));
    kcore::PageEntry e{r.name(), r.dsc(), r.subdsc(), r.attach()};
    // Comes after the entry has been put together, since reading its text fields is what can fail.
    libsupport::report_memo_failure(*table_, kRoutine, __LINE__);
    // Replaces the body of the page loaded at set-up; the file is not navigated again.
    browser_->set_body_html(kcore::page_fragment(e, page_folder_));
    trace("library page " + std::to_string(rec));
}

// ---- title search

void main_lib::search_enter() {
    // Tells the search about the Enter key first, then takes the same path as the StartSeach tool.
    title_search_.enter();
    search();
}

// The search logic lives in `title_search_`; this supplies its notices, the start and end of the
// long loop, and a poll with a counter that begins at 1. The loop object exists just between start
// and end, so a poll is valid only there.
void main_lib::search() {
    std::optional<libsupport::LongLoop> addam;
    std::uint32_t polls = 0;
    kcore::TitleSearchHost host{
        [](kcore::TitleNotice n) { libsupport::notice(kcore::title_notice_text(n)); },
        [&] { addam.emplace(); },
        [&] {
            addam.reset();
            libsupport::hide_notice();
        },
        [&] { return addam->check(++polls); },
    };
    // The titles in the model are windows-1256 bytes, so the query is converted to match them.
    const std::string query = to_cp1256(search_var_->text());
    int hit = title_search_.search(
        query, contents_->size(), [this](int i) -> std::string_view { return contents_->text(i); }, host);
    // A hit is a node number starting at 1, and 0 means nothing was found, which leaves the
    // selection alone.
    if (hit) {
        select_and_show(tree_, nodes_[static_cast<std::size_t>(hit - 1)]);
        tree_->setFocus();
    }
}

}  // namespace kreader
