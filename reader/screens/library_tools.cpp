// The search page and the tool actions of the library screen: zoom, the
// enlarged view, print preview, move to notes, the search page (MENU3) and
// minimise. Until they are in, those tools do nothing.
#include "screens/library.h"

namespace kreader {

void attach_library_tools(main_lib&) {}

}  // namespace kreader
