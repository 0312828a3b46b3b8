/*
 * Shows one page file in an embedded browser over the host window and holds the caller until the
 * view closes. show_html() builds the view on the stack, disables the host's other child widgets,
 * runs the dialog's own loop, then enables them again and gives the focus back. The constructor
 * lays a table of hot areas over the background picture and ties their clicks to the tool methods.
 * The zoom tools meet in zoom_to(), which hands the percentage to the browser and stores it in
 * zoom_. An event filter on the application turns Escape into reject().
 */
#include "screens/show_html.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "app/guard.h"
#include "app/trace.h"
#include "browser/browser.h"
#include "core/cp1256.h"
#include "core/errors.h"
#include "core/paths.h"
#include "os/os.h"
#include "screens/show_html_layout.h"
#include "widgets/hotarea.h"

namespace kreader {

namespace {

namespace L = show_html_layout;

QRect box_rect(const L::Box& b) { return QRect(b.x, b.y, b.w, b.h); }
QString work_file(const char* windows_relative) {
    return QString::fromStdString(kcore::paths::work(windows_relative));
}
// The text literals below are windows-1256 bytes, while QString::fromStdString reads UTF-8, so
// they must be converted first or the Persian letters would be garbled.
QString fa(const char* cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

// Tool tips, windows-1256.
const char* const kCaption = "\xC8\xD2\xD1\x90\x20\xE4\xE3\xC7\xED\xED\x20\xE3\xCA\xE4";
const char* const kTipZoomOut = "\xC7\xDD\xD2\xC7\xED\xD4\x20\xDD\xE6\xE4\xCA\x20\xE3\xCA\xE4";
const char* const kTipZoomin = "\x98\xC7\xE5\xD4\x20\xDD\xE6\xE4\xCA\x20\xE3\xCA\xE4";
const char* const kTipZoomNormal = "\xE4\xD1\xE3\xC7\xE1\x20\xD3\xC7\xD2\xED\x20\xDD\xE6\xE4\xCA\x20\xE3\xCA\xE4";
const char* const kTipPrintPage = "\x8D\xC7\x81\x20\xD5\xDD\xCD\xE5";

// Climbs the parentWidget() links to the top, past dialogs that have an owner. Null gives null,
// and a widget without a parent gives itself.
QWidget* main_window_of(QWidget* w) {
    while (w && w->parentWidget()) w = w->parentWidget();
    return w;
}

}  // namespace

// The dialog's parent is the topmost widget above `parent`, not `parent` itself, so a view opened
// from a nested control still covers the main window from its corner.
ShowHtml::ShowHtml(const QString& path, QWidget* parent)
    : QDialog(main_window_of(parent)), path_(path) {
    // Inside the reader's main window, over the screens, not a desktop window
    // of its own; show_html() keeps the screens below it waiting.
    setWindowFlags(parentWidget() ? Qt::Widget : Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("SHOW_HTML"));
    setWindowTitle(fa(kCaption));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    setFixedSize(L::kWidth, L::kHeight);
    if (parentWidget()) move(0, 0);

    // Created first because later siblings stack above earlier ones: the browser and the hot areas
    // must lie over this picture.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, L::kWidth, L::kHeight);
    background->setPixmap(QPixmap(work_file("image\\back_full1.jpg")));

    browser_ = new WebBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser"));
    browser_->setGeometry(box_rect(L::kBrowser));

    struct Tool {
        const char* name;
        L::Box box;
        const char* picture;
        const char* tip;
        void (ShowHtml::*run)();
    };
    // A null `tip` leaves the area without a tool tip, and a null `run` makes its click close the
    // view through accept(); only Exit has none.
    const Tool tools[] = {
        {"Exit", L::kExit, "image\\mini.png", nullptr, nullptr},
        {"minimize", L::kMinimize, "image\\retern.png", nullptr, &ShowHtml::minimize_main},
        {"ZoomOut", L::kZoomOut, "image\\p_zoomout.png", kTipZoomOut, &ShowHtml::zoom_out},
        {"Zoomin", L::kZoomin, "image\\p_zoomin.png", kTipZoomin, &ShowHtml::zoom_in},
        {"ZoomNormal", L::kZoomNormal, "image\\p_normal..png", kTipZoomNormal, &ShowHtml::zoom_normal},
        {"PrintPage", L::kPrintPage, "image\\p_print.png", kTipPrintPage, &ShowHtml::print_page},
    };
    for (const Tool& t : tools) {
        auto* area = new HotArea(QString::fromLatin1(t.name), box_rect(t.box), this);
        area->set_hover_picture(work_file(t.picture));
        if (t.tip) area->setToolTip(fa(t.tip));
        // The lambda copies the member pointer, since `t` and the table are gone by the time a
        // click arrives.
        if (t.run)
            connect(area, &HotArea::clicked, this, [this, run = t.run] { (this->*run)(); });
        else
            connect(area, &HotArea::clicked, this, &QDialog::accept);
        area->raise();
    }

    // The plain path, without a fragment: the page opens at its top even
    // when it carries the result page's anchor.
    connect(browser_, &WebBrowser::load_finished, this, [](bool ok) {
        trace(ok ? "enlarged view loaded" : "enlarged view load failed");
    });
    // Started after the connection above, so the outcome of even a very quick load reaches the
    // trace.
    browser_->navigate_file(path_);
    // Escape closes the view wherever the focus is, the page included (the
    // browser would keep the key for itself).
    qApp->installEventFilter(this);
}

// The filter sits on the application, so it sees events of objects outside this view too and must
// pick out its own.
bool ShowHtml::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(watched);
        // isAncestorOf() holds only within one window, so Escape in a separate top-level window,
        // such as a dialog opened from here, is left to that window. Objects that are not widgets
        // give a null `w` and pass through.
        if (w && (w == this || isAncestorOf(w)) && isVisible()) {
            reject();
            // Swallows the key, so the page does not act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowHtml::zoom_to(int percent, const char* routine) {
    const bool ok = browser_->set_zoom(percent);
    if (!ok)
        kcore::report_failure(routine, __LINE__, kcore::err::other,
                              "the browser refuses the zoom " + std::to_string(percent));
    zoom_.store(percent);
    trace("view zoom " + std::to_string(percent) + (ok ? " ok" : " refused"));
}

// Mind the direction: zoom_out takes the larger percentage and zoom_in the smaller one.
void ShowHtml::zoom_out() { zoom_to(zoom_.larger(), "zoomout"); }
void ShowHtml::zoom_in() { zoom_to(zoom_.smaller(), "zoomin"); }
void ShowHtml::zoom_normal() { zoom_to(kcore::ZoomPercent::normal(), "zoomnorm"); }

void ShowHtml::print_page() {
    trace("view print preview");
    if (browser_->print_preview()) return;
    KREPORT("PRINTPAGE", kcore::err::other, "the page did not hand over its printout");
    trace("view print preview failed");
}

void ShowHtml::minimize_main() {
    if (QWidget* main = main_window_of(this)) kos::minimize(static_cast<kos::WindowId>(main->winId()));
}

void show_html(const std::string& path, QWidget* parent) {
    ShowHtml view(QString::fromStdString(path), parent);
    // Modal inside the main window: the screens beside the view take no input
    // until it closes, and the keyboard then goes back where it was.
    QPointer<QWidget> focus = QApplication::focusWidget();
    // Holds just the widgets switched off here, so one that was already disabled stays so
    // afterwards. The guarded pointers turn null if a widget is deleted while the view is open.
    QList<QPointer<QWidget>> disabled;
    if (QWidget* host = view.parentWidget()) {
        for (QObject* o : host->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != &view && !w->isWindow() && w->isEnabled()) {
                w->setEnabled(false);
                disabled.append(w);
            }
        }
    }
    view.show();
    view.raise();
    view.browser()->setFocus();
    // The result is not used: leaving by Exit (accept) and by Escape (reject) end the same way.
    view.exec();
    for (const auto& w : disabled)
        if (w) w->setEnabled(true);
    // Comes after the enabling, because a disabled widget cannot take the focus; `focus` was noted
    // before the disabling, which would have moved it.
    if (focus) focus->setFocus();
}

}  // namespace kreader
