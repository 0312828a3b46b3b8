// Entry of the settings screen (not built yet: the request is only logged).
#include <QDebug>

#include "screens/screens.h"

namespace kreader {

void open_settings(QWidget*) { qInfo("open_settings: screen not available yet"); }

}  // namespace kreader
