#pragma once
// The main form `Main`: the reader's main menu. Its one control, flash_main,
// plays main.swf over the whole form; the movie reports each choice as
// FSCommand("fscommand", argument) and the form dispatches it: a book opens
// the library screen, "setting" the settings screen, "menu19"/"menu20" the
// help viewer on an about page, "mini" minimises, "exit" ends the program.
// Escape on the form ends the program too, without the click sound.
//
// The form lives inside the main window; run() does load, the player's
// initialisation, the form's initialisation (the splash) and shows the form.
#include <QString>
#include <functional>
#include <QWidget>

namespace kreader {

class MainWindow;
namespace flash {
class FlashPlayer;
}

class MainForm : public QWidget {
    Q_OBJECT
public:
    explicit MainForm(MainWindow* main_window);

    // Load: false when main.swf is missing (the message has been shown and
    // the program is to end).
    bool load();
    void init_flash();  // flash_main's initialisation: the movie at the form's size
    void init();        // the splash, then size, centring and the context menu

    // FSCommand of flash_main (texts as the movie sent them).
    void fs_command(const QString& command, const QString& args);
    void play();
    void minimize();
    void unload();  // the keyboard back to English, the event loop ends, the program ends

    flash::FlashPlayer* flash_main() const { return flash_; }

    // The screens the commands open (open_library, open_settings, open_help
    // of screens.h unless replaced, as tests do).
    struct Openers {
        std::function<void(QWidget*)> library, settings, help;
    };
    void set_openers(Openers openers) { openers_ = std::move(openers); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hide_menu_under(QWidget* screen);
    void show_menu();

    MainWindow* window_;
    flash::FlashPlayer* flash_ = nullptr;
    Openers openers_;
};

}  // namespace kreader
