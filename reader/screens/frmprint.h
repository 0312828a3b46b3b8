#pragma once
// The notes print dialog `frmprint`: printer (with its port), orientation,
// paper, paper source, page range and preview kind; preview, print and close.
// It prints the report NOTEPAD2 (TETR_PR, MATN_PR). Only the printer, the page
// range and the preview kind reach the output; orientation, paper and paper
// source are shown and can be changed but the report takes them from the
// printer's own defaults.
//
//   kreader::open_print_dialog(notes_window);   // modal; message when no printer
#include <QPixmap>
#include <vector>

#include "core/print_tables.h"
#include "report/notepad2.h"
#include "widgets/mycontrols.h"

class QCheckBox;

namespace kreader {

class HotArea;
class PrinterServices;

class frmprint : public myform {
    Q_OBJECT
public:
    frmprint(QWidget* host, PrinterServices& services);

    // Opening steps 2 to 4 (the printer test is the opener's), then the wait.
    void run();

    // The dialog's methods.
    void setprinter(bool first);
    void setpaper();
    void setsource();
    void loadconfig();

    // The actions.
    void preview();
    void print();
    void exit();
    // The user picked another printer in the list.
    void printer_picked();
    // The page-range option changed.
    void range_changed(int option);

    // The page range as the two fields hold it.
    PageRange page_range() const;

    // The tables, refilled at every opening.
    std::vector<kcore::print::PrinterRow> arrPrint;
    std::vector<kcore::print::CapRow> arrHirtia;
    std::vector<kcore::print::CapRow> arrSursa;

    mycombo* Mycombo1 = nullptr;
    mylabel* Mylabel3 = nullptr;
    myoption* Myoption1 = nullptr;
    mycombo* MYCOMBO2 = nullptr;
    mycombo* Mycombo3 = nullptr;
    myoption* Myoption2 = nullptr;
    mytext* Mytext1 = nullptr;
    mytext* Mytext2 = nullptr;
    QCheckBox* Check1 = nullptr;
    HotArea* priview2 = nullptr;
    HotArea* printer = nullptr;
    HotArea* exit_ = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::vector<kcore::print::CapRow> query(int numbers, int names, std::size_t slot);
    // Runs the report on the selected printer, the current printer switched
    // for the run and switched back afterwards.
    void run_report(bool to_printer);

    PrinterServices& services_;
    QPixmap background_;
    bool filling_ = false;
};

}  // namespace kreader
