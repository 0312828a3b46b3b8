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

// Alt+F4 reaches the program as a key only where no window manager takes it;
// an application-wide filter sees it in every screen, nested loops included.
// Under a window manager it arrives as the window system's close request
// instead, which a window would otherwise take as a plain hide (the splash
// then leaves a running program with nothing on screen).
class AltF4Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier)) quit_all();
        }
        // A window's own close() reaches its widget as a plain close event;
        // only the window system's request arrives as a spontaneous one.
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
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

void bind_quit_all() {
    qApp->installEventFilter(new AltF4Filter);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { quit_all(); });
    if (const char* f = std::getenv("KESTORIN_TRACE"); f && std::strlen(f) < sizeof g_trace_path)
        std::strcpy(g_trace_path, f);
    std::signal(SIGTERM, on_terminate);
    std::signal(SIGHUP, on_terminate);
}

}  // namespace kreader
