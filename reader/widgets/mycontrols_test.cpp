/*
 * Checks the start state of the controls and how they react to clicks, focus and closing. Focus
 * events are sent by hand with a chosen reason, so the text field's test does not depend on the
 * window system activating the window. The modal form is examined from a timer callback, because
 * exec() does not return until the form closes.
 */
#include "widgets/mycontrols.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kreader;

TEST(MyControls, ComboWithEntriesSelectsTheFirst) {
    QWidget w;
    mycombo filled(&w, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(filled.currentIndex(), 0);
    EXPECT_FALSE(filled.isEditable());
    mycombo empty(&w);
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(MyControls, OptionStartsAtOneAndReportsChanges) {
    QWidget w;
    myoption o(&w);
    EXPECT_EQ(o.value(), 1);
    EXPECT_TRUE(o.option(1)->isChecked());
    int changed = 0;
    QObject::connect(&o, &myoption::changed, [&](int v) { changed = v; });
    // click() acts as a user's click does, so it toggles the group and sends the signal.
    o.option(2)->click();
    EXPECT_EQ(o.value(), 2);
    EXPECT_EQ(changed, 2);
}

TEST(MyControls, TextSelectsAllWhenTheFocusComesFromCodeOrKeyboard) {
    QWidget w;
    QLineEdit before(&w);
    mytext t(&w);
    t.setText(QStringLiteral("9999"));
    w.show();
    w.activateWindow();
    for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
        before.setFocus();
        // Clears the selection left by the previous round, so each reason has to select the text
        // anew.
        t.deselect();
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(&t, &in);
        EXPECT_EQ(t.selectedText(), QStringLiteral("9999")) << reason;
    }
    t.deselect();
    QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&t, &click);
    EXPECT_TRUE(t.selectedText().isEmpty());
}

TEST(MyControls, HeaderIsAsWideAsItsForm) {
    QWidget main;
    main.resize(800, 600);
    myform f(&main);
    myheader* h = f.Myheader1();
    // The main window is 800 wide, yet the band follows the form.
    EXPECT_EQ(h->width(), f.width());
    EXPECT_EQ(h->Shape1()->width(), h->width());
    EXPECT_EQ(h->Shape1()->height(), h->height());
    EXPECT_TRUE(h->Label2()->wordWrap());
}

TEST(MyControls, FormIsModalAndCentredInTheMainWindow) {
    QWidget main;
    main.resize(1000, 700);
    main.show();
    QWidget child(&main);  // the screen that opens the form
    child.setGeometry(10, 10, 100, 100);
    child.show();
    myform f(&child);
    f.resize(300, 200);
    EXPECT_EQ(f.parentWidget(), &main);
    bool seen_open = false;
    QPoint at;
    bool child_enabled = true;
    // Runs inside the form's own loop; the values are stored here and compared after exec() has
    // returned.
    QTimer::singleShot(0, [&] {
        seen_open = f.isVisible();
        at = f.pos();
        child_enabled = child.isEnabled();
        f.close_form();
    });
    f.exec();
    EXPECT_TRUE(seen_open);
    // (1000 - 300) / 2 = 350 and (700 - 200) / 2 = 250.
    EXPECT_EQ(at, QPoint(350, 250));
    EXPECT_FALSE(child_enabled);  // what lies below waits
    EXPECT_TRUE(child.isEnabled());
    EXPECT_FALSE(f.isVisible());
    // Still true with the form closed, since the bar itself was not hidden.
    EXPECT_TRUE(f.has_title_bar());
}
