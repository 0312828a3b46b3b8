#pragma once
// The library screen `main_lib`: the contents tree of every book, the page
// of the chosen entry in the web browser, the title search, and the frame for
// the full-text search page and the page tools.
//
// Life cycle (open_library in library_open.cpp):
//   auto* lib = new main_lib(host);   // load step, set-up of the controls
//   lib->show();
//   lib->start();                     // Persian keyboard, then the menu1 click
// and close_step() (Escape, the Exit tool) ends it.
//
// The search page (Page2) and the tool actions are added by
// attach_library_tools() (library_tools.cpp), which the constructor calls
// last. It builds on the public part below: the browser, the table, the
// Page2 container, the tools by name, the trees' look and select-and-show.
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contents.h"
#include "core/title_search.h"

class QLineEdit;
class QProgressBar;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kcore {
class Table;
}

namespace kreader {

class WebBrowser;

class main_lib : public QWidget {
    Q_OBJECT
public:
    // Runs the load step and sets up the controls; `host` is the main window.
    explicit main_lib(QWidget* host);
    ~main_lib() override;

    // Start step: the keyboard to Persian, then the menu1 click (tree build).
    void start();
    // Close step: English keyboard, the result-page file erased, the current
    // record written to lastbook.rec, the screen released.
    void close_step();

    // ---- the contents page (Page1)
    // menu1: shows Page1; builds the tree the first time, else shows the
    // selected entry again.
    void menu1_click();
    // The title search from the kept hit index (the StartSeach click).
    void search();
    // Enter in the title search box: the kept hit index becomes 1, then search.
    void search_enter();

    // ---- for the search page and the page tools
    WebBrowser* browser() const { return browser_; }
    // The content table `list` (open while the screen lives; may have failed
    // to open, then is_open() is false).
    kcore::Table& table() const { return *table_; }
    // The record the table stands on ("current record"): the page shown
    // last, or where a scan stopped (record count + 1 past the end).
    std::uint32_t current_record() const { return current_record_; }
    void set_current_record(std::uint32_t record) { current_record_ = record; }

    QStackedWidget* pageframe() const { return pageframe_; }
    QWidget* page1() const { return page1_; }
    // The search page: an empty container, laid out by its owner. Its
    // geometry is the page frame's (library_layout.h, Pageframe1).
    QWidget* page2() const { return page2_; }
    void show_page1();
    void show_page2();

    // A tool label by name: "menu1", "MENU3", "Exit", "minimize", "ZoomOut",
    // "MaxPage", "ZoomNormal", "Zoomin", "save", "notepad", "Printer",
    // "StartSeach" (Page1's). nullptr for an unknown name. The labels lie
    // over the drawn buttons with their hover pictures and tooltips.
    QWidget* tool(std::string_view name) const;
    // Runs `action` when the tool is clicked (replacing an earlier action).
    // menu1 and Exit come with their actions; the others do nothing until
    // given one.
    void on_tool_click(std::string_view name, std::function<void()> action);

    QTreeWidget* contents_tree() const { return tree_; }
    // The contents tree's selected node, or nullptr.
    QTreeWidgetItem* selected_node() const;
    // The model of the contents tree (nodes from 1 in order of addition).
    const kcore::ContentsTree& contents() const { return *contents_; }

    // The tree look of both trees: background from settings line 3, right to
    // left, font from settings line 1. Applied to the contents tree here.
    void apply_tree_look(QTreeWidget* tree) const;
    // The screen's image list: "openbook", "question", "pen", "pencil".
    QPixmap picture(std::string_view key) const;
    // The node picture pair: normal and selected (openbook/question for a
    // book, pen/pencil for the rest).
    QIcon node_icon(bool book) const;

    // Select and show: makes `item` the tree's selection and runs the tree's
    // node-click handler with it. The contents tree's handler is the page
    // display; other trees register theirs with set_node_click.
    void select_and_show(QTreeWidget* tree, QTreeWidgetItem* item);
    void set_node_click(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> handler);
    // The node's tag: its record number as decimal text ("" when none).
    static QString node_tag(const QTreeWidgetItem* item);
    static void set_node_tag(QTreeWidgetItem* item, std::uint32_t record);

    // Fills `tree` with the model's nodes (node i at nodes[i - 1]), each with
    // its text, picture pair and tag.
    static void fill_tree(QTreeWidget* tree, const kcore::ContentsTree& model, const QIcon& book, const QIcon& entry,
                          std::vector<QTreeWidgetItem*>& nodes);

    // The page display of a contents node (the contents tree's NodeClick).
    void show_entry(QTreeWidgetItem* item);

    // The background picture: a path relative to the working folder in the
    // Windows form ("image\\back_search.jpg"). False (background unchanged)
    // when the file does not exist or cannot be read.
    bool set_background(const std::string& windows_relative);
    const QString& background_file() const { return background_file_; }

    // `Cls`: sets html_content to the page header.
    void Cls();
    // The working folder in the form the pages name it (drive and folder,
    // "C:\Kestorin" on Windows), windows-1256.
    const std::string& page_folder() const { return page_folder_; }

    // The title search's kept hit index (0 on a fresh screen).
    int kept_hit() const { return title_search_.kept(); }

Q_SIGNALS:
    // The tree build has ended (also when cancelled or the table is empty).
    void contents_built();
    // The screen has run its close step and is going away.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load_step();
    void set_up_controls();
    void set_up_browser();
    void build_tree();
    void fill_tree_widget();
    QWidget* make_tool(const char* name, const QRect& area, QWidget* parent, const char* hover_picture,
                       const char* tooltip_cp1256);

    WebBrowser* browser_ = nullptr;
    std::unique_ptr<kcore::Table> table_;
    std::uint32_t current_record_ = 1;
    std::unique_ptr<kcore::ContentsTree> contents_;
    kcore::TitleSearch title_search_;

    QStackedWidget* pageframe_ = nullptr;
    QWidget* page1_ = nullptr;
    QWidget* page2_ = nullptr;
    QWidget* web_icon_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLineEdit* search_var_ = nullptr;
    QProgressBar* bar_ = nullptr;
    std::vector<QTreeWidgetItem*> nodes_;  // node i at i - 1
    std::map<std::string, QWidget*, std::less<>> tools_;
    std::map<std::string, std::function<void()>, std::less<>> tool_actions_;
    std::map<QTreeWidget*, std::function<void(QTreeWidgetItem*)>> node_clicks_;
    std::map<std::string, QPixmap, std::less<>> pictures_;

    QPixmap background_;
    QString background_file_;
    std::string page_folder_;
    bool built_ = false;
    bool building_ = false;
    bool programmatic_select_ = false;
    bool closing_ = false;
};

// Adds the search page and the tool actions to a new library screen.
void attach_library_tools(main_lib& screen);

}  // namespace kreader
