// The search page and the tool actions of the library screen: zoom, the
// enlarged view, print preview, move to notes, the notes, the search page
// (MENU3) and minimise.
#include <QLineEdit>
#include <QTreeWidget>
#include <optional>

#include "app/guard.h"
#include "app/trace.h"
#include "browser/browser.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/resultpage.h"
#include "core/ui.h"
#include "os/os.h"
#include "screens/library.h"
#include "screens/library_search.h"
#include "screens/library_tools.h"
#include "screens/screens.h"
#include "screens/show_html.h"

namespace kreader {

LibraryTools::LibraryTools(main_lib& screen) : QObject(&screen), screen_(screen) {
    search_ = new LibrarySearch(screen);
    screen.on_tool_click("ZoomOut", [this] { zoom_to(zoom_.larger(), "ZOOMOUT"); });
    screen.on_tool_click("ZoomNormal", [this] { zoom_to(kcore::ZoomPercent::normal(), "ZOOMNORM"); });
    screen.on_tool_click("Zoomin", [this] { zoom_to(zoom_.smaller(), "ZOOMIN"); });
    screen.on_tool_click("MaxPage", [this] { max_page(); });
    screen.on_tool_click("Printer", [this] { print_preview(); });
    screen.on_tool_click("save", [this] { move_to_notes(); });
    screen.on_tool_click("notepad", [this] { notepad(); });
    screen.on_tool_click("MENU3", [this] { menu3(); });
    screen.on_tool_click("minimize", [this] { minimize(); });
}

void LibraryTools::zoom_to(int percent, const char* routine) {
    // A value the browser refuses is a run-time error; the kept percentage
    // changes all the same.
    const bool ok = screen_.browser()->set_zoom(percent);
    if (!ok)
        kcore::report_failure(routine, __LINE__, kcore::err::other,
                              "the browser refuses the zoom " + std::to_string(percent));
    zoom_.store(percent);
    trace("zoom " + std::to_string(percent) + (ok ? " ok" : " refused"));
}

void LibraryTools::max_page() {
    trace("enlarged view");
    WebBrowser* browser = screen_.browser();
    const std::optional<std::string> body = browser->body_html();
    std::string path;
    // A page that does not hand over its body gives no view: the page shown
    // stays where it is.
    if (!body)
        KREPORT("MAXPAGE", kcore::err::other, "the page did not hand over its body");
    else
        KGUARD("MAXPAGE", [&] {
            const std::string name = kcore::new_page_file_name();
            screen_.Cls();
            kcore::write_page_file(name, kcore::enlarged_view_page(kcore::globals().html_content, *body));
            path = name;
        });
    if (path.empty()) {
        trace("enlarged view not opened");
        return;
    }
    browser->navigate_file(QString::fromStdString(path), QStringLiteral("top"));
    trace("enlarged view open " + path);
    show_html(path, &screen_);
    // The screen's browser keeps the page it loaded from the file.
    if (kcore::paths::exists(path)) kcore::paths::remove_file(path);
    trace("enlarged view closed");
}

void LibraryTools::print_preview() {
    trace("print preview");
    if (screen_.browser()->print_preview()) {
        trace("print preview closed");
        return;
    }
    KREPORT("PRINTER", kcore::err::other, "the page did not hand over its printout");
    trace("print preview failed");
}

void LibraryTools::move_to_notes() {
    trace("move to notes");
    WebBrowser* browser = screen_.browser();
    // A page that does not hand over its text moves nothing: the notes stay.
    std::optional<std::string> selection = browser->selection_text();
    std::optional<std::string> body;
    if (selection && kcore::is_blank_text(*selection)) body = browser->body_text();
    if (!selection || (kcore::is_blank_text(*selection) && !body)) {
        KREPORT("SAVE", kcore::err::other, "the page did not hand over its text");
        trace("move to notes failed");
        return;
    }
    kcore::Globals& g = kcore::globals();
    g.fishtext = kcore::notes_after_move(g.fishtext, *selection, body.value_or(std::string()));
    if (tracing()) {
        std::string shown = kcore::cp1256_to_utf8(g.fishtext);
        for (std::size_t at; (at = shown.find_first_of("\r\n")) != std::string::npos;)
            shown.replace(at, 1, shown[at] == '\r' ? "\\r" : "\\n");
        trace("notes " + shown);
    }
    kcore::ui::notice(kcore::kMovedToNotes, false);
}

void LibraryTools::notepad() {
    // The notes screen lies inside the main window, over this screen.
    open_notes(screen_.parentWidget() ? screen_.parentWidget() : &screen_);
}

void LibraryTools::menu3() {
    screen_.set_background("image\\back_search.jpg");
    screen_.show_page2();
    QTreeWidget* tree = search_->tree();
    trace("search page " + std::to_string(tree->topLevelItemCount()) + " results");
    if (tree->topLevelItemCount() > 0) {
        if (QTreeWidgetItem* item = tree->currentItem()) search_->show_again(item);
    } else {
        screen_.browser()->clear_body();
    }
    search_->search_var()->setFocus();
}

void LibraryTools::minimize() {
    QWidget* w = &screen_;
    while (w->parentWidget()) w = w->parentWidget();
    kos::minimize(static_cast<kos::WindowId>(w->winId()));
}

void attach_library_tools(main_lib& screen) { new LibraryTools(screen); }

}  // namespace kreader
