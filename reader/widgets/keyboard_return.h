#pragma once
// Hands the keyboard back, when a screen or window closes, to the screen
// that opened it: to the widget that had the keyboard when it opened, or,
// where that one is hidden, disabled or gone by then, to the opener given.
// The window holding it becomes the active window again, so the keys reach
// it also where the closed window had taken the window system's keyboard.
//
//   KeyboardReturn back(opener);   // before the new screen or window shows
//   ...                            // it runs and closes
//   back.give_back();
#include <QPointer>
#include <QWidget>

namespace kreader {

class KeyboardReturn {
public:
    explicit KeyboardReturn(QWidget* opener = nullptr);
    void give_back() const;

private:
    QPointer<QWidget> focus_;
    QPointer<QWidget> opener_;
};

}  // namespace kreader
