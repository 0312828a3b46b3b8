#pragma once
// Waiting on something outside the program (the browser's page) without
// taking the user's input meanwhile.
//
//   QEventLoop loop;
//   connect(view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
//   if (!run_held(loop, 5000)) ...gave up...
//
// While an InputHold lives, keys, clicks and the wheel of every window are
// held back; when it ends they reach their widgets, in their order. Alt+F4
// is not held: it ends the program in every screen, also during a wait. The
// window system's own requests (a close request, exposure) are no input and
// are served at once.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QEventLoop;

namespace kreader {

// Input events held back for their receivers, in their order.
class HeldInput {
public:
    HeldInput() = default;
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;
    ~HeldInput() { release(); }

    // A key, click or wheel event: what a wait holds back.
    static bool is_input(const QEvent* event);
    // Keeps a copy of `event` for `receiver` (the first receiver only: held
    // there, the event does not travel on to the parents).
    void hold(QObject* receiver, const QEvent* event);
    // Hands them back as posted events, behind what the wait itself posted.
    void release();

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Held> held_;
};

class InputHold : public QObject {
public:
    InputHold();
    ~InputHold() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    HeldInput held_;
};

// Alt+F4 as a key (the key press, its release, the shortcut check before it).
bool is_alt_f4(const QEvent* event);

// Runs `loop` until it is quit or `timeout_ms` has passed, the input held.
// True when the loop was quit before the time ran out.
bool run_held(QEventLoop& loop, int timeout_ms);

}  // namespace kreader
