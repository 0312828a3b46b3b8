// Entry of the help viewer: modal, the opener waits until it is closed.
#include "screens/help_main.h"
#include "screens/screens.h"

namespace kreader {

void open_help(QWidget* host) {
    auto* viewer = new HelpMain(host);
    viewer->exec();
    viewer->deleteLater();  // released once the loop that ran it has returned
}

}  // namespace kreader
