/*
 * Paints the backdrop behind the reader's screens and turns a close event into the end of the
 * program. The setters store a value and ask for a repaint, and paintEvent reads both.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/quit.h"

namespace kreader {

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Kestorin"));
    // Qt no longer clears the window before painting, so paintEvent must fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    close_request_ends_program(this);
}

void MainWindow::set_background_picture(const QString& file) {
    background_ = QPixmap(file);
    update();
}

void MainWindow::set_background_colour(const QColor& colour) {
    colour_ = colour;
    update();
}

void MainWindow::centre() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->geometry();
    // The screen's own origin is added because a second screen need not start at 0.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    if (!background_.isNull()) p.drawTiledPixmap(rect(), background_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    quit_all();
}

}  // namespace kreader
