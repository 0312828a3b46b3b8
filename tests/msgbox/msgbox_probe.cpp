// Shows one message box and reports its layout and result on stdout, for the
// GUI tests. Arguments: text type caption [caption1 caption2 caption3], each
// "t:<UTF-8 text>", "n:<number>" or "-" (left out).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <string>

#include "core/cp1256.h"
#include "screens/msgbox.h"

namespace {

kcore::MsgArg arg(const char* a) {
    const std::string s(a);
    if (s.rfind("t:", 0) == 0) return kcore::MsgArg(kcore::utf8_to_cp1256(s.substr(2)));
    if (s.rfind("n:", 0) == 0) return kcore::MsgArg(std::stod(s.substr(2)));
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kcore::MsgArg a[6];
    for (int i = 1; i < argc && i <= 6; ++i) a[i - 1] = arg(argv[i]);

    // Report the layout once the box is up.
    int waits = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* b = qobject_cast<kreader::MsgBox*>(w);
            if (!b || !b->isVisible()) continue;
            // Focus counts once the window is active; give it a moment.
            if (!b->isActiveWindow() && ++waits < 100) return;
            poll.stop();
            std::printf("box %d %d %d %d\n", b->width(), b->height(), b->widest(), b->rows());
            const QRect t = b->text_area()->geometry();
            std::printf("text %d %d %d %d\n", t.x(), t.y(), t.width(), t.height());
            const QRect p = b->picture()->geometry();
            std::printf("picture %d %d %d %d %d\n", p.x(), p.y(), p.width(), p.height(),
                        b->picture()->isHidden() ? 0 : 1);
            for (int i = 1; i <= 3; ++i)
                if (QPushButton* k = b->button(i))
                    std::printf("button %d %d %d %d %d %s\n", i, k->x(), k->y(), k->width(), k->height(),
                                k->text().toUtf8().constData());
            std::printf("focus %d\n", [&] {
                for (int i = 1; i <= 3; ++i)
                    if (b->button(i) && b->button(i)->hasFocus()) return i;
                return 0;
            }());
            std::printf("title %s\nshown\n", b->windowTitle().toUtf8().constData());
            std::fflush(stdout);
        }
    });
    poll.start();
    const int r = kreader::msgbox(a[0], a[1], a[2], a[3], a[4], a[5]);
    std::printf("result %d\n", r);
    std::fflush(stdout);
    return 0;
}
