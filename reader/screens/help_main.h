#pragma once
// The help and about viewer `help_main` (form HELP_PROGRAM): one page of the
// help folder in a web-browser control, modal inside the main window. It shows
// `help_n` (a full path in the file system's encoding), or help\index.htm of
// the working folder when `help_n` is empty, and empties `help_n` when it
// closes (Exit, or Escape). `minimize` minimises the main window; the viewer
// stays open in it.
#include <QString>
#include <QWidget>

class QEventLoop;
class QWebEngineView;

namespace kreader {

class HotArea;

// The viewer's address for a help_n: every backslash a forward slash, and
// the index page of `working_folder` when help_n is empty.
std::string help_address(const std::string& help_n, const std::string& working_folder, char separator);

class HelpMain : public QWidget {
    Q_OBJECT
public:
    explicit HelpMain(QWidget* host);
    ~HelpMain() override;
    // Shows the viewer and waits until it is closed.
    void exec();
    QWebEngineView* browser() const { return browser_; }
    QString address() const { return address_; }
    void close_viewer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* host_;
    QPixmap background_;
    QWebEngineView* browser_ = nullptr;
    HotArea* exit_ = nullptr;
    HotArea* minimize_ = nullptr;
    QEventLoop* loop_ = nullptr;
    QString address_;
    bool closed_ = false;
};

}  // namespace kreader
