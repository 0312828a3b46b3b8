#pragma once
// Helpers shared by the reader's Qt-level tests (not part of the program).
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace kreader::test {

// The first visible top-level widget of type W, or null.
template <class W>
W* shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<W*>(w); x && x->isVisible()) return x;
    return nullptr;
}

// Calls `act` once on the first visible top-level widget of type W, as soon
// as one shows (polling): for a modal window whose caller waits in its loop.
template <class W, class F>
void when_shown(F act) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, act] {
        if (W* x = shown<W>()) {
            t->stop();
            t->deleteLater();
            act(x);
        }
    });
    t->start();
}

}  // namespace kreader::test
