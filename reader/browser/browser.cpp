#include "browser/browser.h"

#include <QAction>
#include <QEventLoop>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

#include "browser/silent_page.h"
#include "core/cp1256.h"
#include "widgets/input_hold.h"

namespace kreader {

namespace {

QString from_cp1256(const std::string& bytes) { return QString::fromStdString(kcore::cp1256_to_utf8(bytes)); }
std::string to_cp1256(const QString& text) { return kcore::utf8_to_cp1256(text.toStdString()); }

QString js_string(const QString& text) {
    QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json) + QStringLiteral("[0]");
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent)
    : QWidget(parent), view_(new QWebEngineView(this)), body_watch_(new QTimer(this)) {
    body_watch_->setSingleShot(true);
    connect(body_watch_, &QTimer::timeout, this, &WebBrowser::check_body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    set_up_page();
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loading_ = false;
        watch_focus_proxy();
        if (body_pending_) {
            body_pending_ = false;
            apply_body(last_body_, bodies_asked_);
        }
        Q_EMIT load_finished(ok);
    });
    connect(view_, &QWebEngineView::printFinished, this, [this] {
        printing_ = false;
        late_printer_.reset();
    });
}

void WebBrowser::set_up_page() {
    view_->setPage(new SilentPage(view_));
    auto* settings = view_->page()->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    for (auto action : {QWebEnginePage::Reload, QWebEnginePage::ReloadAndBypassCache})
        view_->page()->action(action)->setEnabled(false);
}

void WebBrowser::replace_page() {
    const double zoom = view_->zoomFactor();
    QWebEnginePage* old = view_->page();
    ++answers_->page;  // what the old page still answers counts for nothing
    set_up_page();
    view_->setZoomFactor(zoom);
    // The engine ends the old page's renderer with it; a printout it owed
    // never comes.
    delete old;
    printing_ = false;
    late_printer_.reset();
}

// The view (and a printout it may still hand over) goes before the printer
// that printout was meant for.
WebBrowser::~WebBrowser() { delete view_; }

// Keys typed in the page reach the widget that renders it (the view's focus
// proxy, made once the first page is shown), not the view's parents.
void WebBrowser::watch_focus_proxy() {
    if (QWidget* proxy = view_->focusProxy()) {
        proxy->removeEventFilter(this);
        proxy->installEventFilter(this);
    }
}

bool WebBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        watched == view_->focusProxy()) {
        Q_EMIT escape_pressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WebBrowser::navigate_file(const QString& path, const QString& fragment) {
    QString local = path;
#ifndef _WIN32
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    QUrl url = QUrl::fromLocalFile(local);
    if (!fragment.isEmpty()) url.setFragment(fragment);
    navigate(url);
}

void WebBrowser::navigate_home_file(const QString& path) {
    navigate_file(path);
    home_ = view_->url();
}

void WebBrowser::navigate(const QUrl& url) {
    // Moving to another anchor of the same document loads nothing and
    // reports no end of loading.
    QUrl now = view_->url(), next = url;
    now.setFragment({});
    next.setFragment({});
    const bool same_document = loaded() && now == next && url.hasFragment();
    // A document held busy by its own script holds its renderer, which the
    // next document of this page would share: a page that does not answer
    // gives way to a new one (with a renderer of its own) first.
    if (!same_document && !now.isEmpty() && !run_script_for_text(QStringLiteral("''"))) replace_page();
    if (!same_document) loading_ = true;
    view_->setUrl(url);
}

QUrl WebBrowser::url() const { return view_->url(); }

void WebBrowser::set_body_html(const std::string& html_cp1256) {
    QString html = from_cp1256(html_cp1256);
    view_->setVisible(true);
    const quint64 request = ++bodies_asked_;
    last_body_ = html;
    if (!body_watch_->isActive()) {
        watched_ = request;
        body_watch_->start(kPageWaitMs);
    }
    if (loading_) {
        body_pending_ = true;
        return;
    }
    apply_body(html, request);
}

void WebBrowser::apply_body(const QString& html, quint64 request) {
    std::weak_ptr<Answers> answers = answers_;
    const quint64 page = answers_->page;
    view_->page()->runJavaScript(QStringLiteral("if (document.body) document.body.innerHTML = ") + js_string(html) +
                                     QStringLiteral(";"),
                                 [answers, page, request](const QVariant&) {
                                     const auto a = answers.lock();
                                     if (a && a->page == page && request > a->body) a->body = request;
                                 });
}

// A body that has not come through in time: the page is held busy (by its
// own script, or by a document whose loading never ends), and whatever is
// put into it never shows.
void WebBrowser::check_body() {
    if (answers_->body >= watched_) {
        if (bodies_asked_ > answers_->body) {  // a later one is still on its way
            watched_ = bodies_asked_;
            body_watch_->start(kPageWaitMs);
        }
        return;
    }
    // Dropping the page now would answer a wait on it with nothing, taken
    // for an empty page: that wait gives up first.
    if (waits_ > 0) {
        body_watch_->start(kPageWaitMs);
        return;
    }
    if (home_.isEmpty() || watched_ == renewal_) return;
    renew_page();
}

void WebBrowser::renew_page() {
    replace_page();
    loading_ = true;
    view_->setUrl(home_);
    renewal_ = ++bodies_asked_;
    watched_ = renewal_;
    body_pending_ = true;
    body_watch_->start(kPageWaitMs);
    Q_EMIT page_renewed();
}

std::optional<std::string> WebBrowser::run_script_for_text(const QString& script) {
    struct State {
        bool done = false;
        QString text;
    };
    auto state = std::make_shared<State>();
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    std::weak_ptr<Answers> answers = answers_;
    const quint64 page = answers_->page;
    view_->page()->runJavaScript(script, [state, guard, answers, page](const QVariant& v) {
        const auto a = answers.lock();
        if (!a || a->page != page) return;  // the page was dropped: no answer
        state->done = true;
        state->text = v.toString();
        if (guard) guard->quit();
    });
    ++waits_;
    if (!state->done) run_held(loop, kPageWaitMs);
    --waits_;
    if (!state->done) return std::nullopt;
    return to_cp1256(state->text);
}

std::optional<std::string> WebBrowser::body_html() {
    return run_script_for_text(QStringLiteral("document.body ? document.body.innerHTML : ''"));
}

std::optional<std::string> WebBrowser::body_text() {
    return run_script_for_text(QStringLiteral("document.body ? document.body.innerText : ''"));
}

std::optional<std::string> WebBrowser::selection_text() {
    return run_script_for_text(QStringLiteral("window.getSelection ? window.getSelection().toString() : ''"));
}

bool WebBrowser::set_zoom(int percent) {
    if (percent < 25 || percent > 500) return false;
    view_->setZoomFactor(percent / 100.0);
    return true;
}

int WebBrowser::zoom() const { return qRound(view_->zoomFactor() * 100); }

bool WebBrowser::print_into(QPrinter* printer) {
    // The view prints one printout at a time; one the page has not handed
    // over yet blocks the next.
    if (printing_) return false;
    printing_ = true;
    QEventLoop loop;
    connect(view_, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    view_->print(printer);
    ++waits_;
    const bool printed = run_held(loop, kPrintWaitMs);
    --waits_;
    return printed;
}

bool WebBrowser::print_preview() {
    // A page held busy by its own script answers nothing: no preview then.
    if (printing_ || !run_script_for_text(QStringLiteral("''"))) return false;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    bool answered = true;
    {
        QPrintPreviewDialog dialog(printer.get(), this);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
            if (answered && print_into(p)) return;
            answered = false;
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
        dialog.exec();
    }
    if (printing_) {
        // The page may still hand the printout over: it then goes nowhere,
        // not to a printer, and the printer lives until then.
        if (printer->printerState() != QPrinter::Active) {
#ifdef _WIN32
            printer->setOutputFileName(QStringLiteral("NUL"));
#else
            printer->setOutputFileName(QStringLiteral("/dev/null"));
#endif
        }
        late_printer_ = std::move(printer);
    }
    return answered;
}

bool WebBrowser::wait_loaded(int timeout_ms) {
    if (loaded()) return true;
    QEventLoop loop;
    connect(this, &WebBrowser::load_finished, &loop, &QEventLoop::quit);
    run_held(loop, timeout_ms);
    return loaded();
}

}  // namespace kreader
