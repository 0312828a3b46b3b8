/*
 * Shows one local help page in a web view over a background picture, modal inside the host window.
 * The constructor works out the address from the global `help_n` and starts loading, `exec` then
 * disables the sibling widgets and waits in its own event loop, and `close_viewer` ends that loop.
 * A viewer serves for one showing, since the closed state is not reset. Exit and Escape both end
 * in `close_viewer`, which also empties `help_n` so that the next viewer starts at the index.
 */
#include "screens/help_main.h"

#include <QApplication>
#include <QPointer>
#include <QEventLoop>
#include <QPainter>
#include <QShortcut>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>

#include "browser/silent_page.h"
#include "app/trace.h"
#include "core/globals.h"
#include "core/paths.h"
#include "widgets/hotarea.h"

namespace kreader {
namespace {

// Where the drawn buttons and the page lie on image/back_help2.jpg (800x600).
// The same size as the other screens' Exit and minimise tools: they share
// their hover pictures (image\mini.png, image\retern.png).
constexpr QRect kExitArea(20, 16, 48, 44);
constexpr QRect kMinimizeArea(78, 16, 48, 44);
constexpr QRect kPageArea(20, 70, 760, 510);

// One profile for all viewers, made at the first call, when the application object must already
// exist. Its parent is the application and not a viewer, because a profile has to outlive the
// pages that use it.
QWebEngineProfile* help_profile() {
    static QWebEngineProfile* p = new QWebEngineProfile(qApp);  // off the record
    return p;
}

}  // namespace

std::string help_address(const std::string& help_n, const std::string& working_folder, char separator) {
    std::string page = help_n;
    if (page.empty()) {
        page = working_folder;
        // Adds the separator just where the folder does not end in one. An empty folder gets one
        // too, which gives "/help/index.htm" for '/'.
        if (page.empty() || page.back() != separator) page += separator;
        page += "help";
        page += separator;
        page += "index.htm";
    }
    std::replace(page.begin(), page.end(), '\\', '/');
    return page;
}

HelpMain::HelpMain(QWidget* host) : QWidget(host), host_(host) {
    setObjectName(QStringLiteral("HELP_PROGRAM"));
    setWindowTitle(QString::fromUtf8("راهنماي برنامه"));
    setLayoutDirection(Qt::RightToLeft);
    background_ = QPixmap(QString::fromStdString(kcore::paths::work("image\\back_help2.jpg")));
    // The picture sets the size of the viewer; without it the 800x600 that the areas above are
    // measured on is used.
    resize(background_.isNull() ? QSize(800, 600) : background_.size());
    if (host_) move((host_->width() - width()) / 2, (host_->height() - height()) / 2);

    browser_ = new QWebEngineView(this);
    browser_->setObjectName(QStringLiteral("WebBrowser"));
    auto* page = new SilentPage(help_profile(), browser_);
    // A page that cannot be loaded does not bring up the web engine's own error page.
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    browser_->setPage(page);
    browser_->setGeometry(kPageArea);

    exit_ = new HotArea(QStringLiteral("Exit"), kExitArea, this);
    exit_->setToolTip(QString::fromUtf8("خروج"));
    exit_->set_hover_picture(QString::fromStdString(kcore::paths::work("image\\mini.png")));
    minimize_ = new HotArea(QStringLiteral("minimize"), kMinimizeArea, this);
    minimize_->setToolTip(QString::fromUtf8("کوچک کردن"));
    minimize_->set_hover_picture(QString::fromStdString(kcore::paths::work("image\\retern.png")));
    connect(exit_, &HotArea::clicked, this, &HelpMain::close_viewer);
    connect(minimize_, &HotArea::clicked, this, [this] {
        trace("help minimize");
        if (host_) host_->window()->showMinimized();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works while the focus is in the viewer or in one of its children, which includes the web
    // view.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &HelpMain::close_viewer);

    // Start: the page of help_n, or the index.
    namespace paths = kcore::paths;
    // `help_n` is read once, here. Changing it after construction does not change the page.
    address_ = QString::fromStdString(
        help_address(kcore::globals().help_n, paths::working_folder(), paths::separator()));
    browser_->setUrl(QUrl::fromLocalFile(address_));
    trace("help " + QUrl::fromLocalFile(address_).fileName());
}

HelpMain::~HelpMain() = default;

void HelpMain::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 64, 128));
    if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

// Saves the focus and the widgets it disables, waits, then restores both. Guarded pointers are
// used because a widget may be deleted while the loop runs.
void HelpMain::exec() {
    // Modal inside the main window: the other screens wait below it, and the
    // keyboard goes back where it was when the viewer closes.
    QPointer<QWidget> focus = QApplication::focusWidget();
    QList<QPointer<QWidget>> disabled;
    if (host_) {
        for (QObject* o : host_->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Widgets that are already disabled are left out of the list, so they are not enabled
            // by mistake afterwards. Separate windows are not touched.
            if (w && w != this && w->isEnabled() && !w->isWindow()) {
                w->setEnabled(false);
                disabled.append(w);
            }
        }
    }
    show();
    raise();
    browser_->setFocus();
    QEventLoop loop;
    loop_ = &loop;
    // A viewer closed before this point must not enter the loop: `close_viewer` has already run
    // and would not quit it.
    if (!closed_) loop.exec();
    loop_ = nullptr;
    for (const auto& w : disabled)
        if (w) w->setEnabled(true);
    if (focus) focus->setFocus();
}

// The first call does the work and later ones return at once. Before `exec` there is no loop to
// quit, so the closing is just recorded in `closed_`.
void HelpMain::close_viewer() {
    if (closed_) return;
    closed_ = true;
    kcore::globals().help_n.clear();
    trace("help closed");
    hide();
    if (loop_) loop_->quit();
}

}  // namespace kreader
