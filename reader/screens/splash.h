#pragma once
// The splash screen: a borderless top-level window shaped by splash.gif,
// whose background colour (the picture's corner colour) is the colour key:
// keyed pixels are neither drawn nor clickable. main.wav plays while it
// shows; timer.txt (read only when main.wav exists) sets its time in
// milliseconds, else 1500. A click on the picture, Escape or Enter close it
// early. splash() returns when it has closed and the main window is shown.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QEventLoop;
class QLabel;

namespace kreader {

void splash(QWidget* main_window);

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* main_window);
    // Shows the splash and waits in its own event loop until it closes.
    void run();
    int interval() const { return interval_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close_splash(const char* why);
    QWidget* main_window_;
    QLabel* image1_ = nullptr;
    QTimer timer1_;
    QEventLoop* loop_ = nullptr;
    int interval_ = 1500;
    bool closed_ = false;
};

}  // namespace kreader
