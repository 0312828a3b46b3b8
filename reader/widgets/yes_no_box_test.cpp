/*
 * Runs the box modally once per answer and, from a callback inside that modal loop, tries Escape
 * and close before clicking the real button.
 */
#include "widgets/yes_no_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// sendEvent delivers synchronously, so the box has handled both key events on return and its
// visibility can be checked at once.
void escape(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace

// Only Yes or No answers: Escape and closing the window leave the question up.
TEST(YesNoBox, EscapeAndCloseDoNotAnswerNo) {
    for (auto press : {QMessageBox::Yes, QMessageBox::No}) {
        kreader::YesNoBox box;
        box.setText("?");
        box.setDefaultButton(QMessageBox::Yes);
        bool still_up_after_escape = false, still_up_after_close = false;
        // Queued before exec() because exec() blocks; the zero timer fires once its event loop
        // runs.
        QTimer::singleShot(0, &box, [&] {
            escape(&box);
            still_up_after_escape = box.isVisible();
            box.close();
            still_up_after_close = box.isVisible();
            // Only this click should end exec().
            box.button(press)->click();
        });
        EXPECT_EQ(box.exec(), press);
        EXPECT_TRUE(still_up_after_escape) << press;
        EXPECT_TRUE(still_up_after_close) << press;
        EXPECT_EQ(box.clickedButton(), box.button(press));
    }
}
