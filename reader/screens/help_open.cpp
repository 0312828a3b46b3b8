// Entry of the help screen (not built yet: the request is only logged).
#include <QDebug>

#include "screens/screens.h"

namespace kreader {

void open_help(QWidget*) { qInfo("open_help: screen not available yet"); }

}  // namespace kreader
