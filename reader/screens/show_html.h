#pragma once
// The enlarged view `show_html`: one generated page in a browser of its own,
// modal over the library screen, with its own zoom, print preview, minimise
// and exit. The opener writes the file, waits here, and deletes the file.
#include <QDialog>
#include <QString>
#include <string>

#include "core/resultpage.h"

namespace kreader {

class WebBrowser;
class HotArea;

class ShowHtml : public QDialog {
    Q_OBJECT
public:
    // `path`: the full path of the page file, shown from its top.
    ShowHtml(const QString& path, QWidget* parent);

    int zoom_percent() const { return zoom_.value(); }
    WebBrowser* browser() const { return browser_; }
    const QString& path() const { return path_; }

    // The tools, as their clicks run them.
    void zoom_out();     // larger: + 10
    void zoom_in();      // smaller: - 10
    void zoom_normal();  // 100
    void print_page();
    void minimize_main();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoom_to(int percent, const char* routine);

    QString path_;
    WebBrowser* browser_ = nullptr;
    kcore::ZoomPercent zoom_;
};

// Opens the enlarged view on `path` and returns when it has been closed.
void show_html(const std::string& path, QWidget* parent);

}  // namespace kreader
