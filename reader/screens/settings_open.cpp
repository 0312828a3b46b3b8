// Entry of the settings screen: modeless, centred in the main window.
#include "app/trace.h"
#include "screens/screens.h"
#include "screens/setting.h"

namespace kreader {

void open_settings(QWidget* host) {
    auto* screen = new setting(host);
    screen->show();
    screen->raise();
    screen->setFocus();
    trace("setting shown");
}

}  // namespace kreader
