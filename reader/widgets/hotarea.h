#pragma once
// HotArea: the reader's tool control. Every screen is one drawn picture, and
// each of its buttons is a caption-less label with the hand pointer laid over
// the drawn button. A hot area may have a hover picture: a hidden picture
// control named like the area with "1" appended ("Exit" -> "Exit1"), shown at
// its own size (never stretched) while the pointer is over the area and hidden
// again when it leaves.
//
// Use:
//   auto* exit = new kreader::HotArea("Exit", QRect(20, 30, 90, 40), screen);
//   exit->set_hover_picture(folder + "/image/mini.png");          // at the area's corner
//   exit->set_hover_picture(file, QPoint(15, 25));                // or at a point of the parent
//   connect(exit, &kreader::HotArea::clicked, screen, [] { ... });
//
// The area itself draws nothing; the hover picture lies beneath it in the
// parent and lets the mouse through, so enter/leave never flicker. A click is
// a left press and release inside the area. A missing or unreadable picture
// file gives an area without hover picture (no error).
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace kreader {

class HotArea : public QLabel {
    Q_OBJECT
public:
    HotArea(const QString& name, const QRect& area, QWidget* parent);

    // Loads `file` as the hover picture; placed with its top-left corner at
    // `at` (parent coordinates), by default the area's own top-left corner.
    // Returns false (and keeps no picture) when the file cannot be read.
    bool set_hover_picture(const QString& file, std::optional<QPoint> at = std::nullopt);
    // The hover picture control ("<name>1"), or nullptr when none was set.
    QLabel* hover_picture() const { return hover_; }

Q_SIGNALS:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* hover_ = nullptr;
    bool pressed_ = false;
};

}  // namespace kreader
