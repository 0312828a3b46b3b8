// The content table data/list (Visual FoxPro, Windows Arabic code page mark)
// made from the demo books.
#include "medium.h"
#include "table/book_entries.h"

DEMO_ASSET(content_table) {
    auto w = demo::content_table(demo::load_books(demo::source_dir() / "books"));
    m.write("CAB/data/list.dbf", w.dbf());
    m.write("CAB/data/list.fpt", w.fpt());
}
