// The X11 OS layer against a real X server. These run only on the xcb
// platform (tests/oswin starts a private Xvfb with a known keymap); on the
// offscreen platform of the ordinary test run they are skipped.
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "os/os.h"

namespace {

Display* display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

class OsX11Live : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !display())
            GTEST_SKIP() << "needs an X server (tests/oswin runs these)";
    }
    unsigned group() {
        XkbStateRec state{};
        XkbGetState(display(), XkbUseCoreKbd, &state);
        return state.locked_group;
    }
};

TEST_F(OsX11Live, KeymodeLocksTheNamedGroup) {
    const char* env = std::getenv("KESTORIN_XKB_LAYOUTS");
    const std::string layouts = env ? env : "";
    const unsigned before = group();
    EXPECT_FALSE(kos::keymode(5));
    EXPECT_TRUE(kos::keymode("de"));
    EXPECT_EQ(group(), before);
    EXPECT_TRUE(kos::keymode("FA"));
    const unsigned fa = group();
    EXPECT_TRUE(kos::keymode("en"));
    const unsigned en = group();
    if (layouts == "us,ir") {
        EXPECT_EQ(fa, 1u);
        EXPECT_EQ(en, 0u);
        kos::keymode("fa");
        EXPECT_EQ(group(), 1u);
    } else if (layouts == "ir,us") {
        EXPECT_EQ(fa, 0u);
        EXPECT_EQ(en, 1u);
    } else {
        // Neither group present: nothing switched.
        EXPECT_EQ(fa, before);
        EXPECT_EQ(en, before);
    }
}

TEST_F(OsX11Live, ChangeResOnlyToAnOfferedSize) {
    const kos::ScreenSize before = kos::screen_size();
    ASSERT_GT(before.width, 0);
    bool offered = false;
    XRRScreenConfiguration* conf = XRRGetScreenInfo(display(), DefaultRootWindow(display()));
    ASSERT_NE(conf, nullptr);
    int n = 0;
    XRRScreenSize* sizes = XRRConfigSizes(conf, &n);
    for (int i = 0; i < n; ++i)
        if (sizes[i].width == 1024 && sizes[i].height == 768) offered = true;
    XRRFreeScreenConfigInfo(conf);
    kos::ChangeRes(1024, 768);
    XSync(display(), False);
    const kos::ScreenSize after = kos::screen_size();
    if (offered) {
        EXPECT_EQ(after.width, 1024);
        EXPECT_EQ(after.height, 768);
    } else {
        EXPECT_EQ(after.width, before.width);
        EXPECT_EQ(after.height, before.height);
    }
    std::printf("screen %dx%d, 1024x768 offered: %s, after %dx%d\n", before.width, before.height,
                offered ? "yes" : "no", after.width, after.height);
}

TEST_F(OsX11Live, MinimizeTheMainWindowAndTheTopmostTitledOne) {
    auto make = [](const char* title, bool show) {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(QString::fromUtf8(title));
        w->resize(200, 120);
        w->winId();
        if (show) w->show();
        QGuiApplication::processEvents();
        return w;
    };
    // Made bottom to top: notes, main, hidden (never mapped), untitled; then
    // notes is raised, so the stacking order (not the order of creation)
    // puts it first in the walk.
    auto titled = make("notes", true);
    auto main = make("Kestorin", true);
    auto hidden = make("hidden", false);
    auto untitled = make("", true);
    titled->raise();
    XSync(display(), False);
    QGuiApplication::processEvents();
    kos::minimize(static_cast<kos::WindowId>(main->winId()));
    QGuiApplication::processEvents();
    auto minimized = [](const std::unique_ptr<QWidget>& w) {
        return (w->windowHandle()->windowStates() & Qt::WindowMinimized) != 0;
    };
    EXPECT_TRUE(minimized(main));
    EXPECT_TRUE(minimized(titled));
    EXPECT_FALSE(minimized(untitled));
    EXPECT_FALSE(minimized(hidden));
}

}  // namespace
