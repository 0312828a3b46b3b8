#include "app/quit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSessionManager>
#include <QWidget>
#include <fcntl.h>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "app/trace.h"

namespace kreader {

void quit_all() {
    trace("quit_all");
    std::fflush(nullptr);
    std::_Exit(0);
}

namespace {

constexpr const char* kEndsProgram = "kestorin_close_ends_program";

// Alt+F4 reaches the program as a key only where no window manager takes it;
// an application-wide filter sees it in every screen, nested loops included.
//
// The window system's close request (a title bar's close button, and Alt+F4
// where a window manager binds it) ends the program only on the windows that
// stand for the program: the main window, which holds the menu and every
// screen, and the splash before it. On any other window (a dialog, the print
// preview, a text window) it goes on to that window, which closes as its own
// close button would, or refuses where a question must be answered; what lies
// below goes on. A close request does not say whether a button or Alt+F4 sent
// it, so under a window manager Alt+F4 on such a window closes that window.
class AltF4Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier)) quit_all();
        }
        // A window's own close() reaches its widget as a plain close event;
        // only the window system's request arrives as a spontaneous one.
        // Without the filter the splash would take it as a plain hide and
        // leave a running program with nothing on screen.
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->property(kEndsProgram).toBool())
            quit_all();
        return QObject::eventFilter(watched, event);
    }
};

char g_trace_path[4096];

void on_terminate(int) {
    // The system's request to end (shutdown, logout: SIGTERM, SIGHUP); only
    // async-signal-safe calls here.
    static const char line[] = "quit_all\n";
    if (g_trace_path[0]) {
        int fd = ::open(g_trace_path, O_WRONLY | O_APPEND | O_CREAT, 0644);
        if (fd >= 0) {
            [[maybe_unused]] auto n = ::write(fd, line, sizeof line - 1);
            ::close(fd);
        }
    }
    _exit(0);
}

}  // namespace

void close_request_ends_program(QWidget* window) { window->setProperty(kEndsProgram, true); }

void bind_quit_all() {
    qApp->installEventFilter(new AltF4Filter);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { quit_all(); });
    if (const char* f = std::getenv("KESTORIN_TRACE"); f && std::strlen(f) < sizeof g_trace_path)
        std::strcpy(g_trace_path, f);
    std::signal(SIGTERM, on_terminate);
    std::signal(SIGHUP, on_terminate);
}

}  // namespace kreader
