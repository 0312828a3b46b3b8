// Entry of the notes print dialog (not built yet: the request is only logged).
#include "app/trace.h"
#include "screens/screens.h"

namespace kreader {

void open_print_dialog(QWidget*) { trace("open_print_dialog"); }

}  // namespace kreader
