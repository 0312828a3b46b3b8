/*
 * Shows a picture-shaped window in place of the main window until a timer, a click or a key ends
 * it. The constructor hides the main window, cuts the window to the picture, starts the sound and
 * works out the interval; run() then shows the window and waits in a local event loop. The ways to
 * close it early or on time meet in close_splash(), which acts once, stops timer and sound, leaves
 * the loop and brings the main window back.
 */
#include "screens/splash.h"

#include <QBitmap>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <climits>

#include "app/guard.h"
#include "app/menu_rules.h"
#include "app/quit.h"
#include "app/sound.h"
#include "app/trace.h"
#include "core/paths.h"

namespace kreader {
namespace {

// The colour key: pixels of `key` colour (or fully transparent) are cut out.
QBitmap key_mask(const QImage& picture, QRgb key) {
    // One known 32-bit format lets the loop read a scan line as QRgb values, whatever format the
    // picture file had.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    QImage mask(img.size(), QImage::Format_MonoLSB);
    mask.setColor(0, qRgb(255, 255, 255));  // 0: keyed (not part of the window)
    mask.setColor(1, qRgb(0, 0, 0));        // 1: drawn
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The alpha byte is left out of the colour comparison: 0x80112233 matches the key
            // 0xFF112233.
            const bool keyed = qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFF) == (key & 0xFFFFFF);
            mask.setPixel(x, y, keyed ? 0 : 1);
        }
    }
    return QBitmap::fromImage(mask);
}

}  // namespace

Splash::Splash(QWidget* main_window)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      main_window_(main_window) {
    setObjectName(QStringLiteral("splash"));
    setWindowTitle(QStringLiteral("splash"));
    // splash() keeps this object on the stack, so closing the window must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // It stands for the main window until it closes: closing it from outside
    // ends the program.
    close_request_ends_program(this);
    // 1. The main window hides while the splash shows.
    if (main_window_) main_window_->hide();
    namespace paths = kcore::paths;
    const QImage picture(QString::fromStdString(paths::work("splash.gif")));
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(false);
    if (!picture.isNull()) {
        image1_->setPixmap(QPixmap::fromImage(picture));
        image1_->resize(picture.size());
        resize(picture.size());
        // 2-3. The background colour is the colour key ("transparent").
        const QRgb key = picture.pixel(0, 0);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(key));
        setPalette(pal);
        setMask(key_mask(picture, key));
    } else {
        // Without a readable picture the window stays a plain unmasked rectangle, which can still
        // be clicked away.
        resize(320, 200);
    }
    // 4. The sound, and its time.
    const std::string wav = paths::work("main.wav");
    if (paths::exists(wav)) {
        play_sound(QString::fromStdString(wav), SoundChannel::splash);
        const std::string timer = paths::work("timer.txt");
        // A timer.txt that cannot be read (or is no plain file) leaves the
        // 1500 milliseconds.
        if (paths::exists(timer)) KGUARD("SPLASH", [&] {
                const long long ms = splash_interval(read_head(timer, kTimerLeading));
                // Clamps to what a QTimer interval can hold: 3000000000 becomes INT_MAX and -5
                // becomes 0. With 0, run() starts no timer and the splash waits for a click or a
                // key.
                interval_ = static_cast<int>(ms > INT_MAX ? INT_MAX : ms < 0 ? 0 : ms);
            });
    }
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, [this] { close_splash("timer"); });
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        // Needs the final size set above. On a 1920 x 1080 screen at the origin, a 320 x 200
        // window goes to (800, 440).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void Splash::run() {
    QEventLoop loop;
    loop_ = &loop;
    show();
    raise();
    activateWindow();
    setFocus();
    trace("splash shown " + std::to_string(interval_));
    if (interval_ > 0) timer1_.start(interval_);  // 0: never fires
    // A quit() sent before exec() has no effect, so a splash that closed while it was being shown
    // must not enter the loop, or it would wait for good.
    if (!closed_) loop.exec();
    // The loop dies with this function; a later close must not reach it through the pointer.
    loop_ = nullptr;
}

void Splash::close_splash(const char* why) {
    if (closed_) return;
    // Set before the rest, so a second cause, such as the timer after a click, does nothing.
    closed_ = true;
    timer1_.stop();
    stop_sound(SoundChannel::splash);
    trace(std::string("splash closed ") + why);
    if (loop_) loop_->quit();
    // quit() only marks the loop to end, so these lines still run before run() goes on. The main
    // window shows before the splash hides, leaving no gap without a window.
    if (main_window_) main_window_->show();
    hide();
}

// The event is not looked at: a press of whichever button closes, without waiting for the release.
void Splash::mousePressEvent(QMouseEvent*) { close_splash("click"); }

void Splash::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        close_splash("key");
    else
        QWidget::keyPressEvent(event);
}

void splash(QWidget* main_window) {
    Splash s(main_window);
    s.run();
}

}  // namespace kreader
