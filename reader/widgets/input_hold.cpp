/*
 * Holds back user input during a wait through an event filter on the application object, which
 * sees events before their receivers do. The filter copies each held event into a list and
 * swallows the original. When the hold ends, the filter is removed and the copies are posted to
 * their receivers.
 */
#include "widgets/input_hold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

namespace kreader {

InputHold::InputHold() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

InputHold::~InputHold() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    held_.release();
}

bool HeldInput::is_input(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        default: return false;
    }
}

void HeldInput::hold(QObject* receiver, const QEvent* event) {
    held_.push_back({QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone())});
}

void HeldInput::release() {
    // postEvent takes ownership of the event, so the unique_ptr lets go of it. A copy whose
    // receiver has been destroyed is freed by the clear below.
    for (Held& h : held_)
        if (h.receiver) QCoreApplication::postEvent(h.receiver, h.event.release());
    held_.clear();
}

bool is_alt_f4(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            return key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier);
        }
        default: return false;
    }
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    // Returning false lets the event travel on, returning true stops it here.
    if (!HeldInput::is_input(event) || is_alt_f4(event)) return false;
    held_.hold(receiver, event);
    return true;
}

bool run_held(QEventLoop& loop, int timeout_ms) {
    bool timed_out = false;
    QTimer timer;
    timer.setSingleShot(true);
    // The loop must be quit from inside exec(): a quit() made earlier is forgotten when exec()
    // starts, and the wait then lasts until the timeout.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        loop.quit();
    });
    timer.start(timeout_ms);
    // Destroyed on return, so the held input is posted then and delivered once the caller's event
    // loop runs again.
    InputHold hold;
    loop.exec();
    return !timed_out;
}

}  // namespace kreader
