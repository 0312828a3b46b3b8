/*
 * Drives hot areas with synthetic events and checks picture, placement and click rules. The events
 * go straight to the widget through sendEvent(), so the result can be checked on the next line
 * without a real pointer or a running event loop.
 */
#include "widgets/hotarea.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// For a release the list of buttons still held is empty, while the button that caused the event
// stays the left one, as in a real click. `at` is in the widget's own coordinates.
void send_mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(HotArea, HoverPictureShowsUnscaledWhileThePointerIsOverAndAClickEmits) {
    QTemporaryDir dir;
    // The size differs from the 100 x 40 area in both directions, so a stretched picture would
    // fail the geometry check.
    QImage pic(37, 23, QImage::Format_RGB32);
    pic.fill(Qt::red);
    const QString file = dir.filePath("mini.png");
    ASSERT_TRUE(pic.save(file));

    QWidget screen;
    screen.resize(400, 300);
    auto* area = new kreader::HotArea("Exit", QRect(50, 60, 100, 40), &screen);
    ASSERT_TRUE(area->set_hover_picture(file));
    screen.show();

    QLabel* hover = screen.findChild<QLabel*>("Exit1");
    ASSERT_EQ(hover, area->hover_picture());
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->geometry(), QRect(50, 60, 37, 23));  // own size, at the area's corner
    // Checked after screen.show(), since a child of a hidden window is never visible and the check
    // would prove nothing.
    EXPECT_FALSE(hover->isVisible());
    EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(area->text().isEmpty());

    // The point (5, 5) in the area is (55, 65) in the window, as the area starts at (50, 60).
    QEnterEvent enter(QPointF(5, 5), QPointF(55, 65), QPointF(55, 65));
    QApplication::sendEvent(area, &enter);
    EXPECT_TRUE(hover->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(area, &leave);
    EXPECT_FALSE(hover->isVisible());

    int clicks = 0;
    QObject::connect(area, &kreader::HotArea::clicked, [&] { ++clicks; });
    send_mouse(area, QEvent::MouseButtonPress, QPoint(10, 10));
    send_mouse(area, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // Released outside the area (dragged off): no click.
    send_mouse(area, QEvent::MouseButtonPress, QPoint(10, 10));
    // x = 300 lies beyond the area's width of 100, so the count must stay at 1.
    send_mouse(area, QEvent::MouseButtonRelease, QPoint(300, 10));
    EXPECT_EQ(clicks, 1);
}

TEST(HotArea, PlacedHoverPictureAndMissingFile) {
    QWidget screen;
    auto* area = new kreader::HotArea("minimize", QRect(10, 10, 30, 30), &screen);
    // With no picture set before, a failed load must leave none; the later call on the same area
    // shows that it can still get one.
    EXPECT_FALSE(area->set_hover_picture("/nonexistent/retern.png"));
    EXPECT_EQ(area->hover_picture(), nullptr);

    QTemporaryDir dir;
    QImage pic(12, 8, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    ASSERT_TRUE(pic.save(dir.filePath("r.png")));
    ASSERT_TRUE(area->set_hover_picture(dir.filePath("r.png"), QPoint(200, 100)));
    // The point is taken in the parent, far outside the 30 x 30 area at (10, 10), and the size is
    // the picture's own.
    EXPECT_EQ(area->hover_picture()->geometry(), QRect(200, 100, 12, 8));
    EXPECT_EQ(area->hover_picture()->objectName(), "minimize1");
}
