#pragma once
// The library screen's page tools and its search page, attached to a new
// screen by attach_library_tools().
#include <QObject>

#include "core/resultpage.h"

namespace kreader {

class main_lib;
class LibrarySearch;

class LibraryTools : public QObject {
    Q_OBJECT
public:
    explicit LibraryTools(main_lib& screen);

    LibrarySearch* search() const { return search_; }
    int zoom_percent() const { return zoom_.value(); }

    void zoom_to(int percent, const char* routine);
    void max_page();
    void print_preview();
    void move_to_notes();
    void notepad();
    void menu3();
    void minimize();

private:
    main_lib& screen_;
    LibrarySearch* search_ = nullptr;
    kcore::ZoomPercent zoom_;
};

}  // namespace kreader
