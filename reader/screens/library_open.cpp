// Entry of the library screen: shows it for the book in `booklink`.
#include <QPointer>

#include "screens/library.h"
#include "screens/screens.h"

namespace kreader {

void open_library(QWidget* host) {
    auto* screen = new main_lib(host);
    screen->show();
    screen->raise();
    screen->setFocus();
    screen->start();
}

}  // namespace kreader
