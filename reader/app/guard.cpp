#include "app/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <memory>
#include <vector>

#include "core/cancel.h"
#include "core/cp1256.h"
#include "core/ui.h"
#include "report/printers.h"
#include "screens/msgbox.h"
#include "widgets/input_hold.h"
#include "widgets/notice.h"
#include "widgets/yes_no_box.h"

namespace kreader {

namespace {

QString q(std::string_view cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

class QtTrapPlatform : public kcore::TrapPlatform {
public:
    int system_msgbox(std::string_view text, int type, std::string_view caption) override {
        return kreader::system_msgbox(text, type, caption);
    }
    void notice(std::string_view text, bool wait) override { kreader::notice(text, wait); }
    // The program's current printer: during a print run the one the run
    // prints to, which need not be the system's default.
    bool printer_ready() override {
        const std::string name = printer_services().current_printer();
        if (name.empty()) return false;
        const QPrinterInfo p = QPrinterInfo::printerInfo(q(name));
        return !p.isNull() && p.state() != QPrinter::Error;
    }
};

// While a long loop runs: Escape runs run_esc; Alt+F4 ends the program as
// in every screen; other input waits its turn and reaches its widget, in
// order, once the loop has ended.
class EscapeBinding : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (!active_) return false;
        // Modal boxes and a waiting notice of the error handler take their input.
        if (QApplication::activeModalWidget() || notice_waiting() || is_alt_f4(e)) return false;
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            kcore::run_esc();
            return true;
        }
        if (!HeldInput::is_input(e)) return false;
        waiting_.hold(receiver, e);
        return true;
    }
    void set_active(bool on) {
        active_ = on;
        if (!on) waiting_.release();
    }

private:
    bool active_ = false;
    HeldInput waiting_;
};

EscapeBinding& escape_binding() {
    static EscapeBinding* b = [] {
        auto* e = new EscapeBinding;
        if (qApp) qApp->installEventFilter(e);
        return e;
    }();
    return *b;
}

}  // namespace

int system_msgbox(std::string_view text, int type, std::string_view caption) {
    const auto dress = [&](QMessageBox& box) {
        box.setWindowTitle(q(caption));
        box.setText(q(text).replace('\r', '\n'));
        box.setLayoutDirection(Qt::RightToLeft);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    };
    if (type == kcore::kYesNoExclamationNoDefault) {
        // No ends the program: only a press of No may answer it, never Escape.
        YesNoBox box(QApplication::activeWindow());
        dress(box);
        box.setIcon(QMessageBox::Warning);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? kcore::kAnswerYes : kcore::kAnswerNo;
    }
    QMessageBox box(QApplication::activeWindow());
    dress(box);
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return 1;
}

kcore::TrapPlatform& qt_trap_platform() {
    static QtTrapPlatform p;
    return p;
}

void install_hooks() {
    kcore::install_trap_platform(&qt_trap_platform());
    escape_binding();
    kcore::ui::Hooks h;
    h.msgbox = [](std::string_view text, int type, std::string_view caption) {
        return msgbox(std::string(text), type, std::string(caption));
    };
    h.notice = [](std::string_view text, bool wait) { notice(text, wait); };
    h.escape_binding = [](bool on) { escape_binding().set_active(on); };
    h.poll = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    kcore::ui::install(std::move(h));
}

}  // namespace kreader
