/*
 * Runs the notes print dialog, from filling its lists to sending the report to a printer or a
 * preview window. The printer services fill one table per list, and a list row is the index into
 * its table, so the two must be refilled together. The selected printer drives everything else:
 * its row gives the port label, the papers and the sources, and a new choice reloads them. Both
 * actions end in one routine that reads the page range, makes the chosen printer current for the
 * run and builds a fresh report.
 */
#include "screens/frmprint.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include "app/guard.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/text.h"
#include "report/printers.h"
#include "screens/frmprint_layout.h"
#include "widgets/hotarea.h"

namespace kreader {

namespace L = frmprint_layout;
using kcore::print::CapRow;

namespace {

QString q1256(const std::string& s) { return QString::fromStdString(kcore::cp1256_to_utf8(s)); }
// The group just covers its two buttons, so it takes no clicks meant for
// the controls around it.
void place_group(myoption* group, const QRect& first, const QRect& second) {
    const QRect both = first.united(second);
    group->setGeometry(both);
    // The buttons are placed relative to the group. For the orientation pair at x 300 and 190 the
    // group starts at 190, so the first button lies at x 110 and the second at 0.
    group->place(first.translated(-both.topLeft()), second.translated(-both.topLeft()));
}

QString work(const char* windows_path) { return QString::fromStdString(kcore::paths::work(windows_path)); }

// چاپگر
const char* const kCaption = "\x8d\xc7\x81\x90\xd1";
// اخطار
const char* const kWarning = "\xc7\xce\xd8\xc7\xd1";
}  // namespace

// Builds the controls at their fixed places and connects them; the lists stay empty until run()
// fills them. The controls are children of the dialog, which deletes them.
frmprint::frmprint(QWidget* host, PrinterServices& services) : myform(host), services_(services) {
    setObjectName(QStringLiteral("Myform1"));
    setWindowTitle(q1256(kCaption));
    set_title_bar(false);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(L::width, L::height);
    background_.load(work("image\\back_printer.jpg"));
    // The header band of the class shows nothing here.
    Myheader1()->hide();

    Mycombo1 = new mycombo(this);
    Mycombo1->setObjectName(QStringLiteral("Mycombo1"));
    Mycombo1->setGeometry(L::Mycombo1);
    Mylabel3 = new mylabel(this);
    Mylabel3->setObjectName(QStringLiteral("Mylabel3"));
    Mylabel3->setText(QString());
    Mylabel3->setGeometry(L::Mylabel3);
    // The port is a left-to-right text. This also keeps AlignRight at the right edge, since Qt
    // swaps left and right alignment in a right-to-left widget.
    Mylabel3->setLayoutDirection(Qt::LeftToRight);
    Mylabel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Myoption1 = new myoption(this);
    Myoption1->setObjectName(QStringLiteral("Myoption1"));
    place_group(Myoption1, L::orient1, L::orient2);
    MYCOMBO2 = new mycombo(this);
    MYCOMBO2->setObjectName(QStringLiteral("MYCOMBO2"));
    MYCOMBO2->setGeometry(L::MYCOMBO2);
    Mycombo3 = new mycombo(this);
    Mycombo3->setObjectName(QStringLiteral("Mycombo3"));
    Mycombo3->setGeometry(L::Mycombo3);

    Myoption2 = new myoption(this);
    Myoption2->setObjectName(QStringLiteral("Myoption2"));
    place_group(Myoption2, L::range1, L::range2);
    for (myoption* o : {Myoption1, Myoption2}) {
        // The picture draws the captions.
        o->option(1)->setText(QString());
        o->option(2)->setText(QString());
    }
    Mytext1 = new mytext(this);
    Mytext1->setObjectName(QStringLiteral("Mytext1"));
    Mytext1->setGeometry(L::Mytext1);
    Mytext2 = new mytext(this);
    Mytext2->setObjectName(QStringLiteral("Mytext2"));
    Mytext2->setGeometry(L::Mytext2);
    // Matches the all-pages choice; range_changed enables both fields when a range is picked.
    Mytext1->setEnabled(false);
    Mytext2->setEnabled(false);

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setLayoutDirection(Qt::RightToLeft);
    Check1->setGeometry(L::Check1);
    Check1->setChecked(true);

    auto make = [this](const char* name, const QRect& r, const char* picture, const char* picture_name) {
        auto* a = new HotArea(QString::fromLatin1(name), r, this);
        // The picture gets its object name only if it could be loaded; the area itself is made and
        // clickable either way.
        if (a->set_hover_picture(work(picture))) a->hover_picture()->setObjectName(QString::fromLatin1(picture_name));
        return a;
    };
    priview2 = make("priview2", L::priview2, "image\\print_pre.jpg", "Image1");
    printer = make("printer", L::printer, "image\\print_ok.jpg", "Image2");
    exit_ = make("exit", L::exit, "image\\print_cancel.jpg", "Image3");
    connect(priview2, &HotArea::clicked, this, &frmprint::preview);
    connect(printer, &HotArea::clicked, this, &frmprint::print);
    connect(exit_, &HotArea::clicked, this, &frmprint::exit);

    // Filling the list changes its current row too. Without this check printer_picked would query
    // papers and sources while setprinter is still building the list.
    connect(Mycombo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) printer_picked();
    });
    connect(Myoption2, &myoption::changed, this, &frmprint::range_changed);
    // The keyboard goes to the dialog (Escape closes it).
    connect(this, &myform::opened, this, [this] { Mycombo1->setFocus(Qt::OtherFocusReason); });
}

// The order matters: setprinter selects a row first, because setpaper and setsource ask about the
// selected printer. loadconfig comes last so that its starting paper is not overwritten.
void frmprint::run() {
    setprinter(true);
    setpaper();
    setsource();
    loadconfig();
    trace(QStringLiteral("print dialog shown printers=%1 printer=%2 port=%3 paper=%4 sources=%5 source=%6")
              .arg(Mycombo1->count())
              .arg(Mycombo1->currentText(), Mylabel3->text(), MYCOMBO2->currentText())
              .arg(Mycombo3->count())
              .arg(Mycombo3->currentText()));
    // Blocks until the dialog is closed, so the closing trace marks the real end.
    exec();
    trace("print dialog closed");
}

// With `first` the installed printers are read again and the default one is selected; otherwise
// only the port label follows the current row.
void frmprint::setprinter(bool first) {
    if (first) {
        arrPrint = services_.installed();
        // Sorted before the list is filled, so that row i shows arrPrint[i]. Reordering the table
        // later would make the dialog print on the wrong printer.
        kcore::print::sort_printers(arrPrint);
        filling_ = true;
        Mycombo1->clear();
        for (const auto& r : arrPrint) Mycombo1->addItem(q1256(r.name));
        Mycombo1->setCurrentIndex(kcore::print::default_printer_index(arrPrint, services_.default_printer_name()));
        filling_ = false;
    }
    const int i = Mycombo1->currentIndex();
    // An empty list has the current index -1, which leaves the port label blank.
    Mylabel3->setText(i >= 0 && i < static_cast<int>(arrPrint.size()) ? q1256(arrPrint[i].port) : QString());
}

// Asks three times: for the count, then the numbers, then the names. Three papers need 3 * 2 = 6
// bytes of numbers and 3 * 64 = 192 bytes of names, which cap_rows joins into rows. No selected
// printer gives no rows.
std::vector<CapRow> frmprint::query(int numbers_index, int names_index, std::size_t slot) {
    const int i = Mycombo1->currentIndex();
    if (i < 0 || i >= static_cast<int>(arrPrint.size())) return {};
    const auto& [name, port] = arrPrint[i];
    const int n = services_.DeviceCapabilities(name, port, numbers_index, nullptr);
    // A failure (-1) and a printer without entries (0) are treated alike: the list stays empty.
    if (n <= 0) return {};
    std::string numbers(2 * static_cast<std::size_t>(n), ' ');
    std::string names(slot * static_cast<std::size_t>(n), ' ');
    services_.DeviceCapabilities(name, port, numbers_index, &numbers);
    services_.DeviceCapabilities(name, port, names_index, &names);
    return kcore::print::cap_rows(n, numbers, names, slot);
}

// Refills the table and the list from the selected printer, so a paper chosen earlier is lost.
void frmprint::setpaper() {
    arrHirtia = query(dc::papers, dc::paper_names, kcore::print::kPaperNameSlot);
    MYCOMBO2->clear();
    for (const auto& r : arrHirtia) MYCOMBO2->addItem(q1256(r.name));
    const int i = Mycombo1->currentIndex();
    const int def = i >= 0 && i < static_cast<int>(arrPrint.size()) ? services_.default_paper(arrPrint[i].name) : 0;
    // Code 0 means no known default, so no row is selected instead of searching the table for 0.
    MYCOMBO2->setCurrentIndex(def ? kcore::print::default_cap_index(arrHirtia, def) : -1);
}

// Works as setpaper does, but with the bin codes and their shorter name slots.
void frmprint::setsource() {
    arrSursa = query(dc::bins, dc::bin_names, kcore::print::kBinNameSlot);
    Mycombo3->clear();
    for (const auto& r : arrSursa) Mycombo3->addItem(q1256(r.name));
    const int i = Mycombo1->currentIndex();
    const int def = i >= 0 && i < static_cast<int>(arrPrint.size()) ? services_.default_source(arrPrint[i].name) : 0;
    // The default is found by its code, which works because the services number a source the same
    // way in both queries.
    Mycombo3->setCurrentIndex(def ? kcore::print::default_cap_index(arrSursa, def) : -1);
}

// Puts the dialog in its starting state: first orientation, then the lists for the selected
// printer, then the starting paper.
void frmprint::loadconfig() {
    Myoption1->set_value(1);
    setprinter(false);
    setpaper();
    setsource();
    const int start = kcore::print::start_paper_index(arrHirtia);
    // Must follow setpaper, which clears the list. A negative index means there is no starting
    // paper, and the printer's default stays selected.
    if (start >= 0) MYCOMBO2->setCurrentIndex(start);
}

// Papers and sources belong to one printer, so both lists are rebuilt after the port label is
// updated.
void frmprint::printer_picked() {
    setprinter(false);
    setpaper();
    setsource();
    trace(QStringLiteral("print dialog printer ") + Mycombo1->currentText());
}

// Option 1 only disables the fields and leaves their text. Any other option enables them and
// resets them to 1 and 9999, so numbers typed earlier do not come back.
void frmprint::range_changed(int option) {
    if (option == 1) {
        Mytext1->setEnabled(false);
        Mytext2->setEnabled(false);
        return;
    }
    Mytext1->setEnabled(true);
    Mytext2->setEnabled(true);
    Mytext1->setText(QStringLiteral("1"));
    Mytext2->setText(QStringLiteral("9999"));
    // The field has to be enabled by now, as a disabled one cannot take the focus. Selecting the
    // text lets the first key typed replace the 1.
    Mytext1->setFocus(Qt::OtherFocusReason);
    Mytext1->selectAll();
}

// Both fields are read even when all pages are chosen; `range` is false then and the report
// ignores the numbers.
PageRange frmprint::page_range() const {
    PageRange r;
    r.range = Myoption2->value() == 2;
    const auto number = [](const QLineEdit* f) {
        const double v = kcore::leading_number(f->text().toStdString());
        // Limited before the conversion, because turning a double outside the range of int into
        // one is undefined: 5000000000 becomes 1000000000. Fractions are cut, so 2.7 gives page 2.
        return v > 1e9 ? 1000000000 : v < -1e9 ? -1000000000 : static_cast<int>(v);
    };
    r.from = number(Mytext1);
    r.to = number(Mytext2);
    return r;
}

// Shared by preview and print. Without a selected printer it returns before touching the current
// printer or building a report.
void frmprint::run_report(bool to_printer) {
    const int i = Mycombo1->currentIndex();
    if (i < 0 || i >= static_cast<int>(arrPrint.size())) return;
    const bool listener = Check1->isChecked();
    // Read before the switch below, as setting the new name overwrites the old one.
    const std::string remembered = services_.current_printer();
    services_.set_current_printer(arrPrint[i].name);
    const PageRange range = page_range();
    KGUARD("FRMPRINT", [&] {
        // A printer gone since the list was filled is not ready: Qt would
        // put the output on the default printer instead.
        const QPrinterInfo info = QPrinterInfo::printerInfo(q1256(services_.current_printer()));
        if (info.isNull()) kcore::fail(kcore::err::printer_not_ready, "the printer is not installed");
        QPrinter out(info);
        out.setDocName(q1256(kcore::globals().TETR_PR));
        // Built anew for each run, so it takes the title and text as they are at this moment.
        notepad2 report;
        if (to_printer) {
            report.print(out, range);
        } else {
            trace(listener ? "report preview listener" : "report preview plain");
            // The preview is modal, so `out` and `report`, which are local to this block, live
            // until its window is closed.
            report.preview(out, range, this);
        }
    });
    // Puts back the name read before the run, so the dialog's choice does not stay as the
    // program's current printer.
    services_.set_current_printer(remembered);
}

void frmprint::preview() {
    // Both preview kinds draw in the same preview window, which can always
    // be made, so the listener message has no case here.
    run_report(false);
}

void frmprint::print() { run_report(true); }

void frmprint::exit() { close_form(); }

void frmprint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The plain colour goes first, so the dialog still has a background when the picture could not
    // be loaded. The captions are part of the picture and are missing in that case.
    p.fillRect(rect(), QColor(212, 208, 200));
    if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

// Escape is handled here and not passed on, so the base class does not act on it as well; other
// keys go to the base class.
void frmprint::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        exit();
        return;
    }
    myform::keyPressEvent(e);
}

}  // namespace kreader
