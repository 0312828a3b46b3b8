#pragma once
// The reader's single top-level window. The main form and every screen are
// child windows inside it. Closing it from outside ends the program
// (quit_all), as the system's request to end does.
#include <QPixmap>
#include <QWidget>

namespace kreader {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    // The background picture, drawn at its own size from the top-left corner
    // and repeated; a missing file leaves the background colour.
    void set_background_picture(const QString& file);
    void set_background_colour(const QColor& colour);

    // Centres the window on its screen.
    void centre();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap background_;
    QColor colour_{0, 64, 128};
};

}  // namespace kreader
