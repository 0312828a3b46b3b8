#include "screens/main_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>

#include "app/guard.h"
#include "app/main_window.h"
#include "app/menu_rules.h"
#include "app/search_path.h"
#include "app/setup.h"
#include "app/sound.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/date.h"
#include "core/globals.h"
#include "core/osrules.h"
#include "core/paths.h"
#include "flash/player.h"
#include "os/os.h"
#include "screens/msgbox.h"
#include "screens/screens.h"
#include "screens/splash.h"

namespace kreader {
namespace {

constexpr int kFormWidth = 1024, kFormHeight = 768;

QString q1256(std::string_view cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

std::string cp(const QString& s) { return kcore::utf8_to_cp1256(s.toStdString()); }

}  // namespace

MainForm::MainForm(MainWindow* main_window)
    : QWidget(main_window), window_(main_window), openers_{open_library, open_settings, open_help} {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QString::fromUtf8("صفحه اصلي"));
    resize(kFormWidth, kFormHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Escape ends the program, also while the movie has the keyboard focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        trace("escape");
        unload();
    });
}

bool MainForm::load() {
    // 1. The error hook again.
    install_hooks();
    // 2-4. Hidden main window, icon, caption.
    window_->hide();
    window_->setWindowIcon(QIcon(QString::fromStdString(kcore::paths::work("main.ico"))));
    // A title.txt that cannot be read (or is no plain file) leaves the
    // caption of a missing one.
    const std::string title = find_file("title.txt");
    QString caption = QStringLiteral("Kestorin");
    if (!title.empty())
        guard("MAIN", __LINE__, [&] { caption = q1256(caption_from_title(read_head(title, kTitleLeading))); });
    window_->setWindowTitle(caption);
    // 5. Persian keyboard.
    kos::keymode("FA");
    trace("keymode FA");
    // 6. Run-time modes: as the set-up (nothing to set here).
    // 7. Program-wide values of the notes and today's date.
    auto& g = kcore::globals();
    g.TETR_PR.clear();
    g.MATN_PR.clear();
    g.fishtext.clear();
    g.tar = kcore::m2sh(kcore::today());
    // 8. The search path.
    set_search_path({"images", "effect", "fish", "data"});
    // 9. Status and menu bars: none.
    // 10. A fixed frame without title bar, the background colour, the form's size.
    window_->setWindowFlag(Qt::FramelessWindowHint);
    window_->set_background_colour(QColor(0, 64, 128));  // 8404992
    window_->setFixedSize(kFormWidth, kFormHeight);
    const kos::ScreenSize screen = kos::screen_size();
    if (kcore::centre_on_load(screen.width, screen.height)) {
        window_->centre();
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        window_->move(s->geometry().topLeft());
    }
    // 11. The player test again.
    flash_player_test("MAIN");
    // 12. The menu movie.
    if (find_file("main.swf").empty()) {
        trace("main.swf missing");
        msgbox(kcore::utf8_to_cp1256("فايل main.swf وجود ندارد، لذا برنامه قادر به ادامه کار خود نمي باشد"), 16);
        return false;
    }
    return true;
}

void MainForm::init_flash() {
    // A failed creation of the player is a run-time error for the hook.
    guard("MAIN", __LINE__, [this] {
        if (!flash::FlashPlayer::can_create())
            kcore::fail(kcore::err::other, "Class definition SHOCKWAVEFLASH.SHOCKWAVEFLASH is not found.");
        flash_ = new flash::FlashPlayer(this);
        flash_->setObjectName(QStringLiteral("flash_main"));
        flash_->setGeometry(0, 0, width(), height());
        connect(flash_, &flash::FlashPlayer::fs_command, this, &MainForm::fs_command);
        connect(flash_, &flash::FlashPlayer::movie_ready, this, [] { trace("menu ready"); });
        connect(flash_, &flash::FlashPlayer::context_menu_refused, this, [] { trace("menu refused"); });
        // A movie the player cannot load or play is a run-time error like any other.
        connect(flash_, &flash::FlashPlayer::movie_failed, this, [](const QString& m) {
            trace(QStringLiteral("movie failed ") + m);
            KREPORT("MAIN", kcore::err::other, "main.swf cannot be played: " + m.toStdString());
        });
        // The movie: the working folder, one separator, "main.swf".
        flash_->load_movie(QString::fromStdString(kcore::paths::work("main.swf")));
    });
}

void MainForm::init() {
    // 1. The splash; it shows the main window again when it closes.
    splash(window_);
    // 2. The form's size again, centred.
    window_->setFixedSize(width(), height());
    window_->centre();
    // 3. The player's right-click menu goes when dll\rfmenu.dll is there.
    if (flash_ && kcore::paths::exists(kcore::paths::work("dll\\rfmenu.dll"))) {
        flash_->kill_context_menu();
        trace("KillFlashMenu");
    }
    show();
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (flash_) flash_->setFocus();
    else setFocus();
}

// The library screen covers the whole main window. While it is open the
// player is hidden: the engine then neither draws the movie nobody sees nor
// keeps the pictures of its drawing. The player shows again when the screen
// closes.
void MainForm::hide_menu_under(QWidget* screen) {
    if (!flash_ || !screen || !screen->isVisible()) return;
    flash_->hide();
    screen->installEventFilter(this);
    connect(screen, &QObject::destroyed, this, &MainForm::show_menu);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous hide is the program's minimising: the screen stays open.
    if (event->type() == QEvent::Hide && !event->spontaneous() &&
        watched->objectName() == QLatin1String("MAIN_LIB")) {
        watched->removeEventFilter(this);
        show_menu();
    }
    return QWidget::eventFilter(watched, event);
}

void MainForm::show_menu() {
    if (!flash_ || !flash_->isHidden()) return;
    flash_->show();
}

void MainForm::play() {
    const std::string click = find_file("click.wav");
    if (click.empty()) return;
    trace("play click.wav");
    play_sound(QString::fromStdString(click), SoundChannel::click);
}

void MainForm::minimize() {
    trace("minimize");
    kos::minimize(static_cast<kos::WindowId>(window_->winId()));
}

void MainForm::unload() {
    kos::keymode("EN");
    trace("keymode EN");
    trace("exit");
    QApplication::exit(0);
}

void MainForm::fs_command(const QString& command_q, const QString& args_q) {
    const std::string command = cp(command_q), args = cp(args_q);
    trace("fscommand " + command_q + " " + args_q);
    auto& g = kcore::globals();
    g.booklink.clear();
    // The help folder: the working folder + "\help\".
    auto help_page = [](const char* name) { return kcore::paths::work(std::string("help\\") + name); };
    switch (menu_action(command, args)) {
        case MenuAction::none: return;
        case MenuAction::exit:
            play();
            unload();
            return;
        case MenuAction::mini:
            play();
            minimize();
            return;
        case MenuAction::about_software:
            play();
            g.help_n = help_page("aboutSoftware.htm");
            openers_.help(window_);
            return;
        case MenuAction::about_publisher:
            play();
            g.help_n = help_page("publisher.htm");
            openers_.help(window_);
            return;
        case MenuAction::settings:
            play();
            trace("open_settings");
            openers_.settings(window_);
            return;
        case MenuAction::book:
            play();
            g.booklink = args;
            trace("open_library " + args_q);
            openers_.library(window_);
            hide_menu_under(window_->findChild<QWidget*>(QStringLiteral("MAIN_LIB"), Qt::FindDirectChildrenOnly));
            return;
    }
}

}  // namespace kreader
