#pragma once
// Drawing helpers for the demo pictures: Persian text is laid out by Qt
// (shaped, right to left) and the pictures are encoded to bytes.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

namespace demo {

// A Persian-capable font family present on the build machine.
QString persian_family();

QImage canvas(int width, int height, QColor background);
// Right-to-left text, shaped; `utf8` is a UTF-8 literal. `align` names the
// box's edges as drawn (Qt::AlignRight is the right edge, flush right).
void text(QImage& img, const QRect& box, const char* utf8, int pixel_size, QColor color,
          Qt::Alignment align = Qt::AlignCenter, bool bold = false);
// A drawn button face with its caption, filling `box` (where a hot area lies).
void button(QImage& img, const QRect& box, const char* utf8, QColor face, QColor ink = Qt::white);
// The caption's pixel size on a button of `box`: in proportion to the
// button's height, made smaller when the caption would not fit on one line
// within the button's margins.
int caption_pixel_size(const QRect& box, const QString& caption);
// The caption's width in pixels at `pixel_size` (bold, as a button draws it).
int caption_width(const QString& caption, int pixel_size);
// The side margin a button keeps free of its caption.
inline constexpr int kCaptionMargin = 6;
// A soft vertical gradient background with a border, for screens.
void backdrop(QImage& img, QColor top, QColor bottom);

std::string jpeg(const QImage& img, int quality = 88);
std::string png(const QImage& img);
std::string ico(const QImage& img);  // 32x32 or smaller picture as a .ico file
// A GIF87a/89a of at most 256 colours. Pixels of exactly `key` colour get the
// palette's index 0, which is marked transparent when `transparent` is set;
// no other pixel maps to that index.
std::string gif(const QImage& img, std::optional<QRgb> key = std::nullopt, bool transparent = true);

}  // namespace demo
