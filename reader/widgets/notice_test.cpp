#include "widgets/notice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "app/main_window.h"

// On a screen larger than the reader's window the notice stands at the top
// right of the main window, inside it, not at the screen's corner.
TEST(Notice, ShowsAtTheMainWindowsTopRight) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    kreader::MainWindow main_window;
    main_window.setGeometry(screen.x() + 40, screen.y() + 30, screen.width() - 200, screen.height() - 100);
    main_window.show();
    kreader::notice("\xd3\xed\xd3\xca\xe3 \xcf\xd1 \xcd\xc7\xe1 \xcc\xd3\xca\xcc\xe6");  // سيستم در حال جستجو
    QWidget* n = kreader::notice_window();
    ASSERT_NE(n, nullptr);
    const QRect main = main_window.geometry(), got = n->geometry();
    EXPECT_TRUE(main.contains(got)) << got.x() << "," << got.y() << " " << got.width() << "x" << got.height();
    EXPECT_EQ(main.x() + main.width() - (got.x() + got.width()), 10);
    EXPECT_EQ(got.y() - main.y(), 10);
    n->hide();
}
