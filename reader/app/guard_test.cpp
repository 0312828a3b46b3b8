#include "app/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "core/cancel.h"
#include "core/cp1256.h"
#include "core/ui.h"
#include "qt_test_support.h"
#include "report/printers.h"
#include "screens/msgbox.h"
#include "widgets/notice.h"

namespace {

using kreader::test::when_shown;

void press(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class HooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = kcore::ui::hooks();
        kreader::install_hooks();
    }
    void TearDown() override {
        kcore::ui::install(old_);
        kcore::install_trap_platform(nullptr);
    }
    kcore::ui::Hooks old_;
};

}  // namespace

TEST_F(HooksTest, SystemQuestionDefaultsToNo) {
    when_shown<QMessageBox>([](QMessageBox* b) {
        EXPECT_EQ(b->defaultButton(), b->button(QMessageBox::No));
        EXPECT_EQ(b->windowTitle(), QString::fromStdString(kcore::cp1256_to_utf8(kcore::trap_text::kErrorCaption)));
        b->defaultButton()->click();
    });
    EXPECT_EQ(kreader::system_msgbox(kcore::trap_text::kQuestionD, 308, kcore::trap_text::kErrorCaption), 7);
    // No ends the program, so Escape and a close request must not answer it.
    bool up_after_escape = false, up_after_close = false;
    when_shown<QMessageBox>([&](QMessageBox* b) {
        press(b, Qt::Key_Escape);
        up_after_escape = b->isVisible();
        b->close();
        up_after_close = b->isVisible();
        b->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(kreader::system_msgbox(kcore::trap_text::kQuestionD, 308, kcore::trap_text::kErrorCaption), 6);
    EXPECT_TRUE(up_after_escape);
    EXPECT_TRUE(up_after_close);
    when_shown<QMessageBox>([](QMessageBox* b) {
        EXPECT_EQ(b->icon(), QMessageBox::Critical);
        EXPECT_NE(b->text().indexOf("\n1) Start \n"), -1);  // CR line breaks shown as lines
        b->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(kreader::system_msgbox(kcore::trap_text::message_a(), 16, kcore::trap_text::kWarningCaption), 1);
}

TEST_F(HooksTest, CoreMessagesUseTheReadersBox) {
    when_shown<kreader::MsgBox>([](kreader::MsgBox* b) {
        EXPECT_EQ(b->plan().caption, "cap");
        b->button(1)->click();
    });
    EXPECT_EQ(kcore::ui::msgbox("from the core", 16, "cap"), 1);
}

TEST_F(HooksTest, BlockingNoticeWaitsForAKey) {
    bool returned = false;
    QTimer::singleShot(50, [&] {
        QWidget* n = kreader::notice_window();
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(returned);
        press(n, Qt::Key_A);
    });
    kreader::notice("wait here", true);
    returned = true;
    EXPECT_EQ(kreader::notice_window(), nullptr);

    // Non-blocking: returns at once, the window stays until the next key.
    kreader::notice("go on", false);
    QWidget* n = kreader::notice_window();
    ASSERT_NE(n, nullptr);
    press(n, Qt::Key_B);
    EXPECT_EQ(kreader::notice_window(), nullptr);
}

TEST_F(HooksTest, EscapeDuringALongLoopRaisesItsFlag) {
    QWidget screen;
    screen.show();
    int steps = 0;
    {
        kcore::Cancel addam;
        for (int i = 0; i < 100; ++i) {
            ++steps;
            if (i == 4) {
                QKeyEvent* e = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::postEvent(&screen, e);
            }
            if (addam.check()) break;
        }
        EXPECT_TRUE(addam.raised());
    }
    EXPECT_EQ(steps, 5);
    QWidget* n = kreader::notice_window();
    ASSERT_NE(n, nullptr);
    n->hide();

    // After the loop Escape is the screen's own again.
    bool escape_reached = false;
    struct Spy : QObject {
        bool* hit;
        explicit Spy(bool* h) : hit(h) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) *hit = true;
            return false;
        }
    } spy(&escape_reached);
    screen.installEventFilter(&spy);
    press(&screen, Qt::Key_Escape);
    EXPECT_TRUE(escape_reached);
    EXPECT_EQ(kreader::notice_window(), nullptr);
}

TEST_F(HooksTest, AltF4IsNotHeldDuringALongLoop) {
    // Other keys wait for the loop's end; Alt+F4 reaches the program's quit
    // filter (which sees what its receiver sees) at once.
    QWidget screen;
    screen.show();
    std::vector<int> keys;
    struct Spy : QObject {
        std::vector<int>* keys;
        explicit Spy(std::vector<int>* k) : keys(k) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) keys->push_back(static_cast<QKeyEvent*>(e)->key());
            return false;
        }
    } spy(&keys);
    screen.installEventFilter(&spy);
    {
        kcore::Cancel addam;
        press(&screen, Qt::Key_A);
        QKeyEvent alt_f4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
        QApplication::sendEvent(&screen, &alt_f4);
        EXPECT_EQ(keys, std::vector<int>{Qt::Key_F4});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_F4, Qt::Key_A}));
}

TEST(Hooks, BlockingNoticeInsideALongLoopGetsItsKey) {
    // The notice window exists before the Escape binding: the binding's
    // filter then sees the keys first and must leave them to the notice.
    kreader::notice("first", false);
    kreader::notice_window()->hide();
    const kcore::ui::Hooks old = kcore::ui::hooks();
    kreader::install_hooks();
    QWidget screen;
    screen.show();
    {
        kcore::Cancel addam;
        QTimer::singleShot(50, [&] { press(&screen, Qt::Key_A); });
        kreader::notice("index", true);  // returns only when the key reaches it
        EXPECT_EQ(kreader::notice_window(), nullptr);
        EXPECT_FALSE(addam.check());
    }
    kcore::ui::install(old);
    kcore::install_trap_platform(nullptr);
}

TEST_F(HooksTest, GuardAsksThroughTheSystemBox) {
    // Disk full, answered Yes: the statement's effect is lost, the routine goes on.
    when_shown<QMessageBox>([](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); });
    QString cwd = QDir::currentPath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    EXPECT_FALSE(KGUARD("SAVE", [] { kcore::fail(kcore::err::disk_full); }));
    QDir::setCurrent(cwd);
    QFile log(dir.filePath("FONT/ERROR.MSG"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(" P:     SAVE E:    29 M: Not enough disk space. line: "));
}

namespace {

// Printer services that only name the current printer.
struct CurrentOnly : kreader::PrinterServices {
    std::vector<kcore::print::PrinterRow> installed() override { return {}; }
    std::string default_printer_name() override { return {}; }
    int DeviceCapabilities(const std::string&, const std::string&, int, std::string*) override { return -1; }
    int default_paper(const std::string&) override { return 0; }
    int default_source(const std::string&) override { return 0; }
};

}  // namespace

TEST(TrapPrinter, ReadyMeansTheProgramsCurrentPrinter) {
    // A print run on a printer the system does not know is not ready, even
    // when the system's default printer is.
    CurrentOnly services;
    kreader::PrinterServices* old = kreader::install_printer_services(&services);
    services.set_current_printer("no such printer");
    EXPECT_FALSE(kreader::qt_trap_platform().printer_ready());
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (!def.isNull()) {
        services.set_current_printer(kcore::utf8_to_cp1256(def.printerName().toStdString()));
        EXPECT_EQ(kreader::qt_trap_platform().printer_ready(), def.state() != QPrinter::Error);
    }
    kreader::install_printer_services(old);
}

namespace {

// An object whose handlers fail outside any guarded statement.
class Failing : public QObject {
public:
    static constexpr auto kThrow = QEvent::Type(QEvent::User + 1);
    static constexpr auto kFail = QEvent::Type(QEvent::User + 2);
    static constexpr auto kFine = QEvent::Type(QEvent::User + 3);
    int fine = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == kThrow) throw std::runtime_error("escaped from a handler");
        if (e->type() == kFail) kcore::fail(kcore::err::file_not_found);
        if (e->type() == kFine) ++fine;
        return QObject::event(e);
    }
};

}  // namespace

TEST(ProgramWideCatch, AFailureOutsideAGuardIsLoggedAndTheProgramGoesOn) {
    QString cwd = QDir::currentPath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Failing target;
    target.setObjectName(QStringLiteral("splash"));
    for (QEvent::Type t : {Failing::kThrow, Failing::kFail, Failing::kFine})
        QCoreApplication::postEvent(&target, new QEvent(t));
    QCoreApplication::sendPostedEvents(&target);
    QDir::setCurrent(cwd);
    EXPECT_EQ(target.fine, 1);  // the events after the failures still arrive
    QFile log(dir.filePath("FONT/ERROR.MSG"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(" P:   splash E:  1098 M: escaped from a handler line: 0")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(" P:   splash E:     1 M: File does not exist. line: 0")) << lines[1].toStdString();
}
