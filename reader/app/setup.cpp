#include "app/setup.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "app/guard.h"
#include "app/main_window.h"
#include "app/quit.h"
#include "app/search_path.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/date.h"
#include "core/globals.h"
#include "core/osrules.h"
#include "core/paths.h"
#include "core/plain_file.h"
#include "core/settings.h"
#include "flash/player.h"
#include "os/os.h"
#include "widgets/yes_no_box.h"

namespace kreader {
namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

QString work_q(const char* windows_relative) {
    return QString::fromStdString(kcore::paths::work(windows_relative));
}

// The display question (system message box, type 36: question, Yes/No, Yes default).
bool ask_resolution() {
    YesNoBox box;
    box.setWindowTitle(q("اعلام"));
    box.setText(q("حداقل رزوليشن سيستم جهت اجراي برنامه 1024 * 768 مي باشد، آيا مايل به تغيير آن مي باشيد؟"));
    box.setIcon(QMessageBox::Question);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setDefaultButton(QMessageBox::Yes);
    trace("display question");
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool flash_player_test(const char* routine) {
    const bool ok = flash::FlashPlayer::can_create();
    if (!ok) KREPORT(routine, kcore::err::other, "Class definition SHOCKWAVEFLASH.SHOCKWAVEFLASH is not found.");
    if (!ok && kcore::paths::exists(kcore::paths::work("DLL\\flash.ocx"))) {
        // Our player has nothing to register: its files come with the program.
        // The step is kept so that a broken installation is visible in the trace.
        trace("register DLL\\flash.ocx");
    }
    return ok;
}

void setup_program_values() {
    auto& g = kcore::globals();
    g.tar = kcore::m2sh(kcore::today());
    g.TETR_PR.clear();
    g.MATN_PR.clear();
    g.fishtext.clear();
    g.booklink.clear();
    g.help_n.clear();
}

void setup_settings_and_style() {
    namespace paths = kcore::paths;
    guard("MAIN", __LINE__, [] { kcore::load_settings(); });
    const std::string html = paths::work("html");
    if (!paths::is_folder(html)) guard("MAIN", __LINE__, [&] {
            if (!paths::make_folder(html)) kcore::fail(kcore::err::access_denied);
        });
    if (!paths::exists(paths::work("html\\main.css"))) guard("MAIN", __LINE__, [] { kcore::write_css(); });
}

void setup_last_position() {
    namespace paths = kcore::paths;
    auto& g = kcore::globals();
    g.lastbook = paths::work("lastbook.rec");
    // Opened (or created) and closed again; a file that cannot be, or that is
    // no plain file (a FIFO would hold the library's close), moves it to the
    // temporary folder.
    if (!kcore::probe_plain_file(g.lastbook))
        g.lastbook = paths::temp_file("lastbook.rec");  // nothing is opened there now
}

bool environment_setup(MainWindow& w) {
    // 1. Echo and overwrite confirmation: our run time has neither.
    // 2. Alt+F4 and the system's request to end.
    bind_quit_all();
    // 3. The main window's shape.
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.setWindowIcon(QIcon(work_q("main.ico")));
    w.setWindowTitle(QStringLiteral("Kestorin"));
    w.set_background_picture(work_q("back.jpg"));
    w.resize(1024, 768);
    // 4. The display question.
    const kos::ScreenSize screen = kos::screen_size();
    if (kcore::display_question(screen.width, screen.height)) {
        if (!ask_resolution()) {
            trace("display question no");
            return false;
        }
        kos::ChangeRes(1024, 768);
    }
    // 5. Centring on a wide screen.
    if (kcore::centre_after_setup(kos::screen_size().width)) w.centre();
    // 6. The global error hook.
    install_hooks();
    // 7. The Persian keyboard.
    kos::keymode("FA");
    trace("keymode FA");
    // 8. Run-time modes: notices, bell, overwrite questions, echo, menu and
    // status bars do not exist here; Escape interrupts nothing but the long
    // loops that bind it; comparisons are exact (see menu_rules.h).
    // 9. The search path.
    set_search_path({"images", "data"});
    // 10. The program-wide values.
    setup_program_values();
    // 11. Never higher than 768.
    if (w.height() > 768) w.resize(w.width(), 768);
    // 12. The player test.
    flash_player_test("MAIN");
    // 13. KillFlashMenu is bound by the main form, when dll\rfmenu.dll exists.
    // 14-16. Settings, the html folder, the style sheet when missing.
    setup_settings_and_style();
    // 17. The last-position file.
    setup_last_position();
    trace("setup done");
    return true;
}

}  // namespace kreader
