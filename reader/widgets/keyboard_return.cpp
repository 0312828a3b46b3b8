/*
 * Remembers the focused widget at construction and later focuses it, or else the opener, provided
 * it is visible and enabled; with neither usable, nothing happens.
 */
#include "widgets/keyboard_return.h"

#include <QApplication>

namespace kreader {

namespace {

bool can_take(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

}  // namespace

// QPointer turns null when its widget is destroyed, which can_take then rejects.
KeyboardReturn::KeyboardReturn(QWidget* opener) : focus_(QApplication::focusWidget()), opener_(opener) {}

void KeyboardReturn::give_back() const {
    QWidget* target = can_take(focus_) ? focus_.data() : can_take(opener_) ? opener_.data() : nullptr;
    if (!target) return;
    if (QWidget* window = target->window(); !window->isActiveWindow()) window->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

}  // namespace kreader
