// The reader's entry point.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Kestorin");
    label.resize(1024, 768);
    label.show();
    return app.exec();
}
