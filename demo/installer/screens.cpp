// The installer's screen pictures: 819x704 GIFs of 256 colours whose index 0
// (silver) is transparent, so only the drawn panel of each screen shows.
// setup.exe reads them from the folder "Setup" beside it on the medium. The
// buttons lie exactly under the screens' hot areas.
#include <QPainter>
#include <QPainterPath>

#include "draw.h"
#include "medium.h"

namespace {

// One constant serves as the fill in blank() and as the key save() hands to the GIF encoder. The
// two must stay the same value, or the surroundings of the panel would no longer drop out.
const QColor kSilver(192, 192, 192);
const QColor kInk(0, 0, 102);
// screens_test.cpp reads the GIFs back and compares both button faces exactly, so these two
// colours must come through the encoder unchanged and be altered there as well.
const QColor kButton(0, 85, 153);
const QColor kButtonBack(102, 127, 153);
constexpr int kWidth = 819, kHeight = 704;

// A rounded panel with a title band. Flat colours of the GIF encoder's
// colour cube keep the large areas free of banding.
void panel(QImage& img, const QRect& r, const char* title) {
    // Fills an opaque area, so each screen calls it before drawing anything else on the panel.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(r), 18, 18);
    p.fillPath(path, QColor(204, 212, 255));
    p.setPen(QPen(QColor(51, 85, 153), 3));
    p.drawPath(path);
    // The band takes the rows from r.top() + 14 up to r.top() + 78, so a screen's own content has
    // to start below that. In welcome() the panel's top is 70, the band ends at 148 and the first
    // text box starts at 170.
    QRect band(r.left() + 14, r.top() + 14, r.width() - 28, 64);
    QPainterPath bandPath;
    bandPath.addRoundedRect(QRectF(band), 10, 10);
    p.fillPath(bandPath, QColor(51, 85, 153));
    // A QImage takes only one active painter at a time, so this one is ended before the image is
    // handed on.
    p.end();
    demo::text(img, band, title, 30, QColor(255, 255, 153), Qt::AlignCenter, true);
}

// With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height.
// Taking one off each keeps the outline inside r: a 311x28 box is drawn as 310x27 plus its
// outline.
void whiteBox(QImage& img, const QRect& r) {
    QPainter p(&img);
    p.setPen(QPen(QColor(110, 120, 140), 1));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

QImage blank() { return demo::canvas(kWidth, kHeight, kSilver); }

void save(const demo::Medium& m, const char* name, const QImage& img) {
    m.write(std::string("Setup/") + name, demo::gif(img, kSilver.rgb()));
}

const char* kTitle = "کتابخانه کستورین";

QImage welcome() {
    QImage img = blank();
    panel(img, QRect(90, 70, 640, 560), kTitle);
    demo::text(img, QRect(130, 170, 560, 50), "به برنامه نصب کتابخانه الکترونیکی کستورین خوش آمدید", 22, kInk,
               Qt::AlignCenter, true);
    // The test wants at least three lines here, each ending within a few pixels of the right edge,
    // and a last line clearly shorter than the first; a new wording has to keep to that.
    demo::text(img, QRect(140, 240, 540, 250),
               "این نرم‌افزار و همه کتاب‌ها، تصویرها و متن‌های آن تحت حمایت قانون حمایت از حقوق مؤلفان و "
               "مصنفان و هنرمندان است. هرگونه تکثیر، فروش یا انتشار آن بدون اجازه کتبی ناشر پیگرد قانونی دارد.",
               19, kInk, Qt::AlignRight | Qt::AlignTop);
    demo::text(img, QRect(140, 470, 540, 40), "برای ادامه دکمه «مرحله بعد» را بزنید.", 18, kInk,
               Qt::AlignCenter);
    // The button rectangles on all these screens are repeated in kHotAreas of screens_test.cpp. A
    // button that moves must move there too, and with it the hot area it marks.
    demo::button(img, QRect(474, 533, 83, 35), "مرحله بعد", kButton);
    return img;
}

QImage installPath() {
    QImage img = blank();
    panel(img, QRect(150, 150, 520, 510), kTitle);
    demo::text(img, QRect(180, 245, 460, 34), "انتخاب مسیر نصب برنامه", 22, kInk, Qt::AlignCenter, true);
    demo::text(img, QRect(300, 300, 300, 28), "مسیر نصب برنامه:", 16, kInk, Qt::AlignRight | Qt::AlignVCenter,
               true);
    whiteBox(img, QRect(290, 333, 311, 28));  // a margin left of the path
    demo::button(img, QRect(305, 381, 128, 26), "تغییر مسیر نصب", kButton);
    demo::text(img, QRect(300, 417, 300, 28), "گروه برنامه:", 16, kInk, Qt::AlignRight | Qt::AlignVCenter, true);
    whiteBox(img, QRect(291, 449, 309, 29));
    demo::button(img, QRect(466, 536, 82, 29), "مرحله بعد", kButton);
    // One pixel lower and one wider than its neighbour, because it follows its own hot area;
    // evening out the numbers would shift it off that area.
    demo::button(img, QRect(361, 537, 83, 29), "مرحله قبل", kButtonBack);
    return img;
}

QImage chooser() {
    QImage img = blank();
    panel(img, QRect(200, 140, 400, 490), kTitle);
    demo::text(img, QRect(230, 222, 340, 28), "پوشه‌ای را برای نصب برنامه انتخاب کنید", 16, kInk,
               Qt::AlignCenter, true);
    {
        QPainter p(&img);
        p.setPen(QPen(QColor(110, 120, 140), 1));
        p.setBrush(Qt::white);
        // Drawn without whiteBox's adjustment, so the outline takes in 329x323 pixels.
        p.drawRect(QRect(236, 251, 328, 322));
    }
    demo::button(img, QRect(415, 584, 85, 27), "تأیید", kButton);
    demo::button(img, QRect(311, 585, 82, 25), "انصراف", kButtonBack);
    return img;
}

QImage confirm() {
    QImage img = blank();
    // The smallest panel. The test expects pixel (410, 300) to be opaque in every picture, so this
    // panel must go on covering that point.
    panel(img, QRect(290, 250, 340, 200), kTitle);
    demo::text(img, QRect(305, 335, 310, 50), "آیا می‌خواهید از برنامه نصب خارج شوید؟", 18, kInk,
               Qt::AlignCenter, true);
    demo::button(img, QRect(467, 393, 86, 27), "تأیید", kButton);
    demo::button(img, QRect(363, 393, 85, 25), "انصراف", kButtonBack);
    return img;
}

// A sketch of the regional settings dialog with the two choices to make.
void regionalDialog(QImage& img, const QRect& r, bool vista) {
    // Positions are offsets from r, so the sketch moves as a whole, but its rows do not scale: the
    // lower ellipse ends at r.top() + 132, which fits the height of 140 that finish() gives.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 90, 110), 1));
    p.setBrush(QColor(236, 236, 236));
    p.drawRect(r);
    // Starts one pixel in and is one narrower than r, which leaves the outline visible on both
    // sides.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 22), vista ? QColor(120, 160, 210) : QColor(0, 60, 170));
    p.setPen(Qt::white);
    p.drawText(QRect(r.left() + 8, r.top() + 1, r.width() - 16, 22), Qt::AlignLeft | Qt::AlignVCenter,
               vista ? "Region and Language" : "Regional and Language Options");
    p.setPen(Qt::black);
    const int x = r.left() + 14, w = r.width() - 28;
    p.drawText(QRect(x, r.top() + 32, w, 18), Qt::AlignLeft, vista ? "Formats" : "Regional Options");
    p.setBrush(Qt::white);
    p.drawRect(QRect(x, r.top() + 52, w, 20));
    p.drawText(QRect(x + 6, r.top() + 52, w - 12, 20), Qt::AlignLeft | Qt::AlignVCenter, "Persian");
    p.drawText(QRect(x, r.top() + 86, w, 18), Qt::AlignLeft,
               vista ? "Administrative: Language for non-Unicode programs" : "Advanced: Language for non-Unicode programs");
    p.drawRect(QRect(x, r.top() + 106, w, 20));
    p.drawText(QRect(x + 6, r.top() + 106, w - 12, 20), Qt::AlignLeft | Qt::AlignVCenter, "Arabic");
    p.setPen(QPen(QColor(210, 40, 40), 3));
    // Without this the white brush would fill the ellipses and hide the fields they mark.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(x - 6, r.top() + 46, w + 12, 32));
    p.drawEllipse(QRect(x - 6, r.top() + 100, w + 12, 32));
}

// Only the wording depends on vista; the layout is shared, so the exit button lies at the same
// place in both pictures.
QImage finish(bool vista) {
    QImage img = blank();
    panel(img, QRect(150, 150, 520, 510), kTitle);
    demo::text(img, QRect(180, 240, 460, 34), "نصب برنامه با موفقیت به پایان رسید", 22, QColor(20, 110, 40),
               Qt::AlignCenter, true);
    demo::text(img, QRect(180, 280, 460, 80),
               vista ? "برای نمایش درست متن‌ها در ویندوز ویستا و نسخه‌های بعد، در تنظیمات منطقه‌ای قالب را «فارسی» "
                       "و زبان برنامه‌های غیر یونیکد را «عربی» کنید."
                     : "برای نمایش درست متن‌ها در ویندوز اکس‌پی و نسخه‌های پیشین، در تنظیمات منطقه‌ای قالب را "
                       "«فارسی» و زبان برنامه‌های غیر یونیکد را «عربی» کنید.",
               16, kInk, Qt::AlignRight | Qt::AlignTop);
    regionalDialog(img, QRect(250, 370, 320, 140), vista);
    demo::button(img, QRect(220, 595, 84, 30), "خروج", kButton);
    return img;
}

}  // namespace

DEMO_ASSET(installer_screens) {
    save(m, "welcome.gif", welcome());
    save(m, "path.gif", installPath());
    save(m, "chooser.gif", chooser());
    save(m, "confirm.gif", confirm());
    save(m, "finish.gif", finish(true));    // ImageToz: Windows Vista and later
    save(m, "finish2.gif", finish(false));  // ImageToz2: older Windows
}
