#pragma once
// The web-browser layer of the library screen, over Qt WebEngine: navigate
// to a generated file, replace the body of the loaded page in place, read the
// body and the selection back, zoom, and the print preview. Texts cross this
// layer as windows-1256 bytes, like everywhere in the reader.
//
// The view is silent (no dialogs of its own, no context menu) and never
// reloads: a reload request does nothing.
//
// A page's own script can hold it busy for good (a loop that never ends):
// every step that waits on the page waits a bounded time, without taking
// the user's input meanwhile (Alt+F4 and the window system's close request
// still end the program), and then reports that the page did not answer.
// Navigating away from such a page shows the next document in a new page,
// and a renderer process of its own, since the busy one never answers. A
// body put into such a page never shows either: when it has not come
// through within kPageWaitMs, the home document (navigate_home_file) is
// loaded into a new page and takes the body last asked for.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QTimer;
class QWebEngineView;

namespace kreader {

class WebBrowser : public QWidget {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // Navigates to a local file. `path` is a full path; backslashes are taken
    // as folder separators. `fragment` is the anchor without "#" ("top").
    void navigate_file(const QString& path, const QString& fragment = {});
    // Navigates to the document a held page gives way to, and keeps it as
    // such; without one a held page stays as it is.
    void navigate_home_file(const QString& path);
    void navigate(const QUrl& url);
    QUrl url() const;
    // Whether the document navigated to last has finished loading.
    bool loaded() const { return !loading_; }

    // Replaces the inner HTML of the document's body. Until the document has
    // finished loading, the text waits and is put in when it has (the last
    // text asked for wins).
    void set_body_html(const std::string& html_cp1256);
    void clear_body() { set_body_html({}); }

    // Read back from the shown document. These wait for the page's answer,
    // at most kPageWaitMs; nothing when the page did not answer.
    std::optional<std::string> body_html();
    std::optional<std::string> body_text();
    std::optional<std::string> selection_text();
    static constexpr int kPageWaitMs = 5000;

    // Optical zoom in percent. False when the browser refuses the value (it
    // takes 25 to 500); the shown zoom then stays as it was.
    bool set_zoom(int percent);
    int zoom() const;

    // The browser's own print preview of the shown page, modal over this
    // widget; printing is done from there. False when the page did not
    // answer: no preview opens when it does not answer at once (within
    // kPageWaitMs), and an open one closes when the page does not hand over
    // its printout within kPrintWaitMs.
    bool print_preview();
    static constexpr int kPrintWaitMs = 30000;

    // Waits until the current document has loaded or `timeout_ms` has
    // passed; true when loaded.
    bool wait_loaded(int timeout_ms = 10000);

    QWebEngineView* view() const { return view_; }

Q_SIGNALS:
    // The document navigated to last has finished loading.
    void load_finished(bool ok);
    // A body did not come through: the page gave way to the home document.
    void page_renewed();
    // Escape was pressed in the page (the page itself does nothing with it).
    void escape_pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<std::string> run_script_for_text(const QString& script);
    void apply_body(const QString& html, quint64 request);
    void check_body();
    void renew_page();
    bool print_into(QPrinter* printer);

    void watch_focus_proxy();
    // A new page in the view, set up as the first; replace_page() drops the
    // old one.
    void set_up_page();
    void replace_page();

    QWebEngineView* view_;
    // A printout the page has not handed over yet, and the printer it goes
    // to, which must live until then.
    bool printing_ = false;
    std::unique_ptr<QPrinter> late_printer_;
    bool loading_ = false;
    bool body_pending_ = false;
    QString last_body_;  // what a pending body and a renewal put in
    // Bodies asked for and come through, by number; the page each answer
    // must come from (a page dropped answers its open scripts with nothing).
    struct Answers {
        quint64 body = 0;
        quint64 page = 0;
    };
    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
    quint64 bodies_asked_ = 0;
    quint64 watched_ = 0;       // the body the watch waits for
    quint64 renewal_ = 0;       // the body a renewal put in; not renewed again
    int waits_ = 0;             // waits on the page under way
    QUrl home_;
    QTimer* body_watch_;
};

}  // namespace kreader
