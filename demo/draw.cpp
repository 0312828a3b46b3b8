/*
 * Draws text, buttons and backdrops onto images and encodes finished images to byte strings. Text
 * is drawn and measured with the same font family, which lets a button shrink its caption before
 * drawing it. Each drawing helper opens its own QPainter, so a caller must have ended any painter
 * on that image first, and the font calls need a running QGuiApplication. JPEG, PNG and ICO go
 * through Qt's image writers, while GIF is assembled here from a palette, an index per pixel and
 * an LZW stream.
 */
#include "draw.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>
#include <map>
#include <stdexcept>
#include <vector>

namespace demo {

QString persian_family() {
    // Looked up once and kept for the life of the process; the first family in the list that is
    // installed wins, so the order is the preference.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* f : {"Noto Naskh Arabic", "Noto Sans Arabic", "Nazli", "Homa", "DejaVu Sans"})
            if (families.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
        return QString::fromLatin1("Sans");
    }();
    return family;
}

QImage canvas(int width, int height, QColor background) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(background);
    return img;
}

void text(QImage& img, const QRect& box, const char* utf8, int pixel_size, QColor color, Qt::Alignment align,
          bool bold) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(persian_family());
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    // The picture has no layout direction: AlignRight is the box's right edge.
    QTextOption opt(align | Qt::AlignAbsolute);
    opt.setTextDirection(Qt::RightToLeft);
    opt.setWrapMode(QTextOption::WordWrap);
    p.drawText(QRectF(box), QString::fromUtf8(utf8), opt);
}

void button(QImage& img, const QRect& box, const char* utf8, QColor face, QColor ink) {
    {
        // The painter must end before text() opens another on the same image. The face is inset by
        // 1 so that the outline, 2 pixels wide, stays inside the box.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(face.darker(150), 2));
        p.setBrush(face);
        p.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 6, 6);
    }
    text(img, box, utf8, caption_pixel_size(box, QString::fromUtf8(utf8)), ink, Qt::AlignCenter, true);
}

int caption_width(const QString& caption, int pixel_size) {
    QFont font(persian_family());
    font.setPixelSize(pixel_size);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption);
}

int caption_pixel_size(const QRect& box, const QString& caption) {
    constexpr int kSmallest = 9;
    // Five ninths of the height, held between 9 and 26: a 36 pixel button gives 20, a 60 pixel one
    // 33, cut to 26. The loop then shrinks it until the caption fits, but stops at 9 even if it is
    // still too wide.
    int size = std::max(kSmallest, std::min(box.height() * 5 / 9, 26));
    // A long caption would wrap onto a second line below the button's face.
    const int room = box.width() - 2 * kCaptionMargin;
    while (size > kSmallest && caption_width(caption, size) > room) --size;
    return size;
}

void backdrop(QImage& img, QColor top, QColor bottom) {
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    p.setPen(QPen(bottom.darker(160), 4));
    // The pen is 4 wide and centred on its line, so the inset of 2 keeps the outer half from being
    // cut off.
    p.drawRect(img.rect().adjusted(2, 2, -2, -2));
}

namespace {

// A quality of -1 leaves the choice to Qt. A format with no writer plugin ends in the exception,
// not in an empty string.
std::string encode(const QImage& img, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, format, quality)) throw std::runtime_error(std::string("cannot encode ") + format);
    return bytes.toStdString();
}

// GIF's variable-length-code LZW, packed least significant bit first.
std::string lzw(const std::vector<unsigned char>& indices, int min_code_size) {
    std::string out;
    unsigned bit_buffer = 0;
    int bit_count = 0;
    auto put_code = [&](int code, int size) {
        // New bits go above those still waiting. With 9-bit codes, 256 emits byte 0 and leaves a 1
        // bit; a following 5 then makes 5 * 2 + 1 = 11, emitted as the next byte with two bits
        // left.
        bit_buffer |= static_cast<unsigned>(code) << bit_count;
        bit_count += size;
        while (bit_count >= 8) {
            out += static_cast<char>(bit_buffer & 0xFF);
            bit_buffer >>= 8;
            bit_count -= 8;
        }
    };
    const int clear = 1 << min_code_size, end = clear + 1;
    // Maps a known string's code plus one more byte to the code of the longer string. Codes below
    // `clear` stand for the single bytes and need no entry.
    std::map<std::pair<int, int>, int> dict;
    int next = end + 1, size = min_code_size + 1;
    put_code(clear, size);
    int prefix = -1;
    for (unsigned char c : indices) {
        if (prefix < 0) {
            prefix = c;
            continue;
        }
        auto it = dict.find({prefix, c});
        if (it != dict.end()) {
            prefix = it->second;
            continue;
        }
        put_code(prefix, size);
        if (next < 4096) {
            dict[{prefix, c}] = next++;
            // For example, once code 512 is assigned, next is 513 and the size goes from 9 to 10
            // bits. A decoder adds each entry one code later than this loop, so widening already
            // at 512 would put the two out of step.
            if (next > (1 << size) && size < 12) ++size;
        } else {
            // All 12-bit codes are used up. The clear code goes out at the old width, and only
            // then do the table and width start again; the current byte carries on as the new
            // prefix.
            put_code(clear, size);
            dict.clear();
            next = end + 1;
            size = min_code_size + 1;
        }
        prefix = c;
    }
    if (prefix >= 0) put_code(prefix, size);
    put_code(end, size);
    // The last partial byte is filled up with zero bits.
    if (bit_count > 0) out += static_cast<char>(bit_buffer & 0xFF);
    return out;
}

// Low byte first, as GIF wants: 300 becomes 0x2C 0x01. Values above 65535 would lose their upper
// bits.
void put16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

std::string jpeg(const QImage& img, int quality) { return encode(img, "JPG", quality); }
std::string png(const QImage& img) { return encode(img, "PNG", -1); }
std::string ico(const QImage& img) { return encode(img, "ICO", -1); }

std::string gif(const QImage& src, std::optional<QRgb> key, bool transparent) {
    // A fixed 32-bit format lets the scan lines be read as QRgb; the masks below drop the top byte
    // so that colours compare by RGB alone.
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Palette: index 0 is the key (or black), then either the picture's own
    // colours (when few enough) or a 6x7x6 colour cube with a grey ramp.
    std::vector<QRgb> palette{key ? (*key & 0xFFFFFF) : 0u};
    std::map<QRgb, int> exact;
    bool few = true;
    for (int y = 0; y < h && few; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = line[x] & 0xFFFFFF;
            if (key && c == (*key & 0xFFFFFF)) continue;
            if (exact.count(c)) continue;
            // Index 0 is taken, so 255 other colours fit; the next new one switches to the colour
            // cube.
            if (exact.size() >= 255) {
                few = false;
                break;
            }
            exact[c] = 0;
        }
    }
    if (few) {
        // The scan stored 0 as a placeholder; the real index is the colour's place in the palette.
        for (auto& [c, i] : exact) {
            i = static_cast<int>(palette.size());
            palette.push_back(c);
        }
    } else {
        // 6 * 7 * 6 = 252 colours at indices 1 to 252, blue changing fastest. The index formula
        // below relies on this order. Greys 60, 120 and 180 fill the last three.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b) palette.push_back(qRgb(r * 51, g * 255 / 6, b * 51) & 0xFFFFFF);
        for (int k = 1; palette.size() < 256; ++k) palette.push_back(qRgb(k * 60, k * 60, k * 60) & 0xFFFFFF);
    }
    // The header announces 256 entries, so a short palette is padded with black.
    palette.resize(256, 0);
    std::vector<unsigned char> indices(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = line[x] & 0xFFFFFF;
            unsigned char idx;
            if (key && c == (*key & 0xFFFFFF)) idx = 0;
            else if (few) idx = static_cast<unsigned char>(exact[c]);
            else {
                // Rounds each channel to the nearest step. Red 200, green 200, blue 10 gives 4, 5
                // and 0, so the index is 1 + (4 * 7 + 5) * 6 + 0 = 199.
                int r = (qRed(c) + 25) / 51, g = (qGreen(c) * 6 + 127) / 255, b = (qBlue(c) + 25) / 51;
                idx = static_cast<unsigned char>(1 + (r * 7 + g) * 6 + b);
                if (key && (palette[idx] == (*key & 0xFFFFFF))) idx = static_cast<unsigned char>(idx ^ 1);
            }
            indices[static_cast<size_t>(y) * w + x] = idx;
        }
    }
    std::string s = "GIF89a";
    put16(s, w);
    put16(s, h);
    s += static_cast<char>(0xF7);  // global colour table, 8 bits, 256 entries
    s += '\0';                     // background index
    s += '\0';                     // aspect
    for (QRgb c : palette) {
        s += static_cast<char>(qRed(c));
        s += static_cast<char>(qGreen(c));
        s += static_cast<char>(qBlue(c));
    }
    if (key && transparent) {  // graphic control extension: index 0 transparent
        s += "\x21\xF9\x04\x01";
        // The length is given because a plain literal would end at its first zero byte.
        s += std::string("\0\0\0\0", 4);
    }
    s += ',';
    put16(s, 0);
    put16(s, 0);
    put16(s, w);
    put16(s, h);
    s += '\0';
    // The LZW minimum code size, which must match the argument passed to lzw().
    s += static_cast<char>(8);
    std::string data = lzw(indices, 8);
    // GIF data comes in blocks of at most 255 bytes, each led by its length: 600 bytes become 255,
    // 255 and 90. The zero after the loop ends the list.
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = std::min<size_t>(255, data.size() - i);
        s += static_cast<char>(n);
        s.append(data, i, n);
    }
    s += '\0';
    s += ';';
    return s;
}

}  // namespace demo
