// Entry of the library screen (not built yet: the request is only logged).
#include <QDebug>

#include "screens/screens.h"

namespace kreader {

void open_library(QWidget*) { qInfo("open_library: screen not available yet"); }

}  // namespace kreader
