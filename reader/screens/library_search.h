#pragma once
// The search page of the library screen (Page2): the query box, the search
// button, the mode buttons, the hit count and the result tree, with the
// full-text search `searchmain` and the result page of a clicked hit.
#include <QObject>
#include <cstdint>
#include <string>

#include "core/fulltext.h"

class QButtonGroup;
class QIcon;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kreader {

class main_lib;
class HotArea;

class LibrarySearch : public QObject {
    Q_OBJECT
public:
    explicit LibrarySearch(main_lib& screen);

    // The full-text search, as StartSeach and Enter in the box start it.
    void searchmain();
    // The result page of a node (the result tree's NodeClick).
    void node_click(QTreeWidgetItem* item);
    // The selected node's page once more, when the search page is shown
    // again; a page refused at the node's last click is not built (and asked
    // about) again until the node is clicked again.
    void show_again(QTreeWidgetItem* item);

    // The option group's value: 0 while no button is chosen, else 1 or 2.
    int option_value() const;
    void set_option_value(int value);

    QLineEdit* search_var() const { return search_var_; }
    QTreeWidget* tree() const { return tree_; }
    QLabel* contor() const { return contor_; }
    // What the last search keeps for its result pages.
    const kcore::FullTextQuery& last() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add_result(std::uint32_t recno, const QIcon& icon);

    main_lib& screen_;
    QLineEdit* search_var_ = nullptr;
    HotArea* start_seach_ = nullptr;
    QButtonGroup* optiongroup1_ = nullptr;
    QLabel* contor_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    kcore::FullTextQuery last_;
};

}  // namespace kreader
