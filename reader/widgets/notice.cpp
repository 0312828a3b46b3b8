/*
 * Shows short texts in a single reusable window, created at the first notice. An application-wide
 * event filter watches for presses: a plain notice is hidden by one or by its timer, while a
 * blocking one runs a local event loop that the press quits. waiting_ points to that loop during
 * the wait and tells the filter which of the two cases holds.
 */
#include "widgets/notice.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "core/cp1256.h"

namespace kreader {

namespace {

constexpr int kNoticeMs = 3000;

class NoticeWindow : public QLabel {
public:
    // The flags and the attribute keep the notice from taking the keyboard, so typing goes on in
    // the window below.
    NoticeWindow()
        : QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowDoesNotAcceptFocus) {
        setObjectName("notice");
        setAttribute(Qt::WA_ShowWithoutActivating);
        setLayoutDirection(Qt::RightToLeft);
        setAlignment(Qt::AlignCenter);
        setTextFormat(Qt::PlainText);
        QFont f("Tahoma");
        f.setPointSize(10);
        setFont(f);
        setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid black; padding: 6px 12px; }");
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { hide(); });
        qApp->installEventFilter(this);
    }

    void present(const QString& text, bool wait) {
        setText(text);
        adjustSize();
        const QRect g = area();
        // The size must be adjusted to the new text first. With a main window at x 40 and 1000
        // wide, a notice 200 wide goes to 830, which leaves 10 at the right.
        if (g.isValid()) move(g.x() + g.width() - width() - 10, g.top() + 10);
        show();
        raise();
        if (!wait) {
            // Starting a running timer restarts it, so a new text gets its full time.
            timer_.start(kNoticeMs);
            return;
        }
        // A timer left from an earlier plain notice would otherwise hide the window in the middle
        // of the wait.
        timer_.stop();
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
        hide();
    }

    bool waiting() const { return waiting_ != nullptr; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
                // A press also passes through Qt's window object on its way to the widget; that
                // delivery is let through, and the one to the widget counts.
                if (!o->isWidgetType() || !isVisible()) break;
                if (waiting_) {
                    waiting_->quit();
                    return true;  // the key or click that ends the wait is used up
                }
                // Unlike in a wait, the press goes on to its widget.
                hide();
                break;
            default: break;
        }
        return QLabel::eventFilter(o, e);
    }

private:
    // The reader's main window on the screen, which may be larger than the
    // window; the screen while there is no main window.
    static QRect area() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(w) && w->isVisible()) return w->geometry();
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }

    QTimer timer_;
    QEventLoop* waiting_ = nullptr;
};

QPointer<NoticeWindow>& window() {
    // Becomes null if the window is destroyed, and the next notice then makes a new one.
    static QPointer<NoticeWindow> w;
    return w;
}

}  // namespace

void notice(std::string_view text, bool wait) {
    // Without an application object no widget may be created.
    if (!qApp) return;
    if (!window()) window() = new NoticeWindow;
    window()->present(QString::fromStdString(kcore::cp1256_to_utf8(text)), wait);
}

bool notice_waiting() { return window() && window()->waiting(); }

QWidget* notice_window() { return window() && window()->isVisible() ? window().data() : nullptr; }

}  // namespace kreader
