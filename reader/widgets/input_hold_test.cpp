/*
 * Checks the hold with events passed through sendEvent, which runs the application's event filters
 * just as real input does. The recording widget writes down what gets through as one string, so
 * both the filtering and the order can be compared. Held events come back as posted ones, so a
 * test must call processEvents before it sees them.
 */
#include "widgets/input_hold.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// Writes down the keys and clicks it receives.
class Recorder : public QWidget {
public:
    std::string seen;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The letter a is written as "a ", Alt+F4 as "alt+F4 ".
        seen += (e->modifiers() & Qt::AltModifier) ? "alt+" : "";
        seen += e->key() == Qt::Key_F4 ? "F4 " : e->text().toStdString() + " ";
    }
    void mousePressEvent(QMouseEvent*) override { seen += "click "; }
};

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(InputHold, HoldsKeysAndClicksInTheirOrderButNotAltF4) {
    Recorder w;
    {
        kreader::InputHold hold;
        key(&w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        click(&w);
        key(&w, Qt::Key_F4, Qt::AltModifier);
        key(&w, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        EXPECT_EQ(w.seen, "alt+F4 ");
    }
    // The end of the hold has merely posted the events; this delivers them, behind the Alt+F4 that
    // went straight through.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.seen, "alt+F4 a click b ");
}

TEST(InputHold, NestedHoldsGiveTheInputBackWhenTheOuterEnds) {
    Recorder w;
    {
        kreader::InputHold outer;
        key(&w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        {
            kreader::InputHold inner;
            key(&w, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        }
        // The inner hold has posted b, but its delivery passes the outer filter, which holds it
        // again behind a. So nothing is seen yet and the order stays a, b.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.seen, "");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(w.seen, "a b ");
}

TEST(InputHold, RunHeldEndsWhenQuitOrWhenTheTimeIsUp) {
    QEventLoop answered;
    // A zero timer fires once the loop is running, so the quit is not lost.
    QTimer::singleShot(0, &answered, &QEventLoop::quit);
    EXPECT_TRUE(kreader::run_held(answered, 60000));
    QEventLoop silent;
    EXPECT_FALSE(kreader::run_held(silent, 20));
}
