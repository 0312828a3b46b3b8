// Export and import of the notes (not built yet: the requests are only logged).
#include "app/trace.h"
#include "screens/notes_io.h"

namespace kreader {

void notes_export(NotesHost&) { trace("notes_export"); }
void notes_import(NotesHost&) { trace("notes_import"); }

}  // namespace kreader
