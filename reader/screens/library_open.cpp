// Entry of the library screen: shows it for the book in `booklink`.
#include <QPointer>

#include "app/trace.h"
#include "core/globals.h"
#include "screens/library.h"
#include "screens/screens.h"

namespace kreader {

void open_library(QWidget* host) {
    trace("open_library " + kcore::globals().booklink);
    auto* screen = new main_lib(host);
    screen->show();
    screen->raise();
    screen->setFocus();
    screen->start();
}

}  // namespace kreader
