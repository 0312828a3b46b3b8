#pragma once
// FlashPlayer: our stand-in for the Shockwave Flash control. Ruffle plays the
// movie inside a WebEngine view; each fscommand(command, args) of the movie
// arrives as the fs_command signal (queued: a handler may open modal screens).
//
//   auto* flash = new kreader::flash::FlashPlayer(form);
//   flash->set_context_menu(false);
//   flash->load_movie(folder + "/main.swf");
//   connect(flash, &FlashPlayer::fs_command, form, &Main::on_fs_command);
//
// Texts arrive as Qt strings; the movie's strings are ASCII in practice.
#include <QString>
#include <QWebEngineView>

namespace kreader::flash {

class FlashPlayer : public QWebEngineView {
    Q_OBJECT
public:
    explicit FlashPlayer(QWidget* parent = nullptr);

    // The player test: can a player be created on this machine? (Ruffle's
    // files are where the program expects them.)
    static bool can_create();

    // Ruffle's own right-click menu; on by default. Set before load_movie.
    void set_context_menu(bool on) { context_menu_ = on; }
    bool context_menu() const { return context_menu_; }
    void load_movie(const QString& full_path);
    // Removes the player's right-click menu from now on (the movie keeps
    // playing), whether or not its page has loaded yet.
    void kill_context_menu();
    const QString& movie() const { return movie_; }

Q_SIGNALS:
    void fs_command(const QString& command, const QString& args);
    void movie_ready();                        // the movie has loaded and plays
    void movie_failed(const QString& message); // the movie is cut short, or Ruffle could not load or play it
    void context_menu_refused();               // a right click met the removed menu

private:
    void on_console(const QString& message);
    QString movie_;
    bool context_menu_ = true;
    bool menu_killed_ = false;
};

}  // namespace kreader::flash
