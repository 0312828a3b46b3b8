/*
 * Turns a transparent label into a button with an optional picture that appears under the pointer.
 * The picture is a sibling label in the same parent, so it may be larger than the area or lie
 * elsewhere, but it must be stacked and hidden by hand. Enter, leave and hide events switch it,
 * while press and release share pressed_ to decide whether clicked() is emitted.
 */
#include "widgets/hotarea.h"

#include <QMouseEvent>
#include <QPixmap>

namespace kreader {

HotArea::HotArea(const QString& name, const QRect& area, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setGeometry(area);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // A selector of our own class only: a bare rule would also style the
    // tool tip, which a hot area passes its style sheet to (a transparent
    // top-level window draws black).
    setStyleSheet(QStringLiteral("kreader--HotArea { background: transparent; border: none; }"));
    raise();
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    show();
}

bool HotArea::set_hover_picture(const QString& file, std::optional<QPoint> at) {
    QPixmap picture;
    if (!picture.load(file)) {
        // A failed load also drops an earlier picture, so hover_ never shows an outdated one.
        delete hover_;
        hover_ = nullptr;
        return false;
    }
    if (!hover_) {
        hover_ = new QLabel(parentWidget());
        hover_->setObjectName(objectName() + QLatin1Char('1'));
        hover_->setAttribute(Qt::WA_TransparentForMouseEvents);
        hover_->setScaledContents(false);
    }
    hover_->setPixmap(picture);
    hover_->setGeometry(QRect(at.value_or(geometry().topLeft()), picture.size()));
    // An explicit hide keeps the label hidden when the parent is shown later.
    hover_->hide();
    hover_->stackUnder(this);
    // If the pointer already rests on the area, no new enter event will come to show the picture.
    if (underMouse()) hover_->show();
    return true;
}

void HotArea::enterEvent(QEnterEvent* event) {
    if (hover_) {
        // Repeated because the stacking may have changed since the picture was set, for instance
        // by a raise() of the area.
        hover_->stackUnder(this);
        hover_->show();
    }
    QLabel::enterEvent(event);
}

void HotArea::leaveEvent(QEvent* event) {
    if (hover_) hover_->hide();
    pressed_ = false;
    QLabel::leaveEvent(event);
}

void HotArea::hideEvent(QHideEvent* event) {
    // Hiding the area does not hide its sibling, which would otherwise stay on the screen.
    if (hover_) hover_->hide();
    QLabel::hideEvent(event);
}

void HotArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    // Accepting keeps the press from travelling on to the parent widget.
    event->accept();
}

void HotArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool was_pressed = pressed_;
    // Cleared before clicked() goes out, so a handler that runs its own event loop finds no press
    // pending.
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton && was_pressed && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

}  // namespace kreader
