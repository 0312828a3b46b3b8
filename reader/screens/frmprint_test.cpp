/*
 * Drives the print dialog against a fake printer service with fixed data, so no test depends on
 * the printers of the machine. Each test builds its own printers and dialog; all but the Escape
 * test then call `open`, which runs the opening steps directly, and the Escape test goes through
 * `run` instead. From there the tests click options or change the printer list and compare the
 * widgets with the fake data. The last two tests call `print` and look at which printer is current
 * afterwards.
 */
#include "screens/frmprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

#include "core/errors.h"
#include "report/printers.h"

using namespace kreader;

namespace {

// The fixed answers of one printer. A nonzero `fail` takes the place of the answer to each
// capability query, while the two defaults are still given.
struct FakePrinter {
    std::string port;
    std::vector<std::pair<int, std::string>> papers;
    std::vector<std::pair<int, std::string>> bins;
    int default_paper = 0, default_source = 0;
    int fail = 0;  // answer of a failing query (0 = no failure)
};

// Keeps the printers by name for lookups and their names in a separate list, because the map would
// sort them and the dialog's own sorting could then not be seen.
class FakePrinters : public PrinterServices {
public:
    std::map<std::string, FakePrinter> printers;  // in "system" order below
    std::vector<std::string> order;
    std::string def;
    int queries = 0;

    void add(const std::string& name, FakePrinter p) {
        printers[name] = std::move(p);
        order.push_back(name);
    }
    std::vector<kcore::print::PrinterRow> installed() override {
        std::vector<kcore::print::PrinterRow> rows;
        for (const auto& n : order) rows.push_back({n, printers[n].port});
        return rows;
    }
    std::string default_printer_name() override { return def; }
    // Answers in the two steps the dialog uses: without `out` it gives just the count, with `out`
    // it also fills the buffer. The count is the same both times.
    int DeviceCapabilities(const std::string& name, const std::string& port, int index, std::string* out) override {
        ++queries;
        auto it = printers.find(name);
        // Name and port must both match, so a dialog that pairs a printer with another one's port
        // gets -1.
        if (it == printers.end() || it->second.port != port) return -1;
        const FakePrinter& p = it->second;
        if (p.fail) return p.fail;
        // Paper numbers and paper names come from one list, and so do bin numbers and bin names,
        // which keeps entry i of the numbers and entry i of the names together.
        const auto& list = index == dc::papers || index == dc::paper_names ? p.papers : p.bins;
        const std::size_t slot = index == dc::paper_names ? 64 : 24;
        // PDF has three papers: the numbers need 2 * 3 = 6 bytes and the names 64 * 3 = 192.
        if (out) {
            // The dialog hands buffers of the size the count asks for.
            EXPECT_EQ(out->size(), (index == dc::papers || index == dc::bins ? 2 : slot) * list.size());
            out->clear();
            // Numbers are 16-bit values with the low byte first, so paper 9 becomes the bytes 9
            // and 0.
            for (const auto& [number, n] : list) {
                if (index == dc::papers || index == dc::bins) {
                    *out += static_cast<char>(number & 0xff);
                    *out += static_cast<char>(number >> 8);
                } else {
                    std::string s = n;
                    // Fixed slots padded with zeros. A name that fills its slot has no terminator,
                    // so a reader must stop at the slot's end.
                    s.resize(slot, '\0');
                    *out += s;
                }
            }
        }
        return static_cast<int>(list.size());
    }
    int default_paper(const std::string& name) override { return printers[name].default_paper; }
    int default_source(const std::string& name) override { return printers[name].default_source; }
};

// The three cases the tests need: laser has papers and bins, PDF has papers but no bins, and Zeta
// fails each query with -1. They are added out of sorted order, and the default name differs from
// "PDF" in case and by a trailing blank.
FakePrinters three() {
    FakePrinters f;
    f.add("laser", {"usb://laser", {{9, "A4"}, {1, "Letter"}}, {{7, "auto"}, {4, "manual"}}, 9, 4});
    f.add("PDF", {"cups-pdf:/kestorin", {{1, "Letter"}, {4, "Ledger"}, {9, "A4"}}, {}, 9, 0});
    f.add("Zeta", {"ipp://zeta", {}, {}, 0, 0, -1});
    f.def = "pdf ";
    return f;
}

QStringList entries(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// Runs the opening steps without the wait.
void open(frmprint& d) {
    // The printer comes first because the paper and source lists belong to the selected printer.
    d.setprinter(true);
    d.setpaper();
    d.setsource();
    d.loadconfig();
}

}  // namespace

TEST(FrmPrint, OpeningFillsTheListsFromThePrinters) {
    FakePrinters f = three();
    QWidget main;
    main.resize(1024, 768);
    frmprint d(&main, f);
    open(d);
    // Case-sensitive code order; the default matched without case and trailing blanks.
    EXPECT_EQ(entries(d.Mycombo1), (QStringList{"PDF", "Zeta", "laser"}));
    EXPECT_EQ(d.Mycombo1->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(d.Mylabel3->text(), QStringLiteral("cups-pdf:/kestorin"));
    EXPECT_EQ(entries(d.MYCOMBO2), (QStringList{"Letter", "Ledger", "A4"}));
    // The start paper 4 wins over the printer's default A4.
    EXPECT_EQ(d.MYCOMBO2->currentText(), QStringLiteral("Ledger"));
    // Stops the test here on a wrong size, since the next line reads element 1.
    ASSERT_EQ(d.arrHirtia.size(), 3u);
    EXPECT_EQ(d.arrHirtia[1].number, 4);
    // No paper-source information: an empty list, nothing selected.
    EXPECT_EQ(d.Mycombo3->count(), 0);
    EXPECT_EQ(d.Mycombo3->currentIndex(), -1);
    EXPECT_EQ(d.Myoption1->value(), 1);
    EXPECT_EQ(d.Myoption2->value(), 1);
    EXPECT_FALSE(d.Mytext1->isEnabled());
    EXPECT_FALSE(d.Mytext2->isEnabled());
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_TRUE(d.Myheader1()->isHidden());
    EXPECT_FALSE(d.has_title_bar());
}

// The indexes refer to the sorted list PDF, Zeta, laser, not to the order in which the printers
// were added.
TEST(FrmPrint, PickingPrintersSelectsTheirOwnDefaults) {
    FakePrinters f = three();
    QWidget main;
    frmprint d(&main, f);
    open(d);
    d.Mycombo1->setCurrentIndex(2);  // laser
    EXPECT_EQ(d.Mylabel3->text(), QStringLiteral("usb://laser"));
    // The laser's default paper is number 9, its first entry, and its default source is number 4,
    // the second bin. Both are found by number, not by position.
    EXPECT_EQ(d.MYCOMBO2->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(entries(d.Mycombo3), (QStringList{"auto", "manual"}));
    EXPECT_EQ(d.Mycombo3->currentText(), QStringLiteral("manual"));
    d.Mycombo1->setCurrentIndex(1);  // Zeta: its queries fail
    // A failing query must empty the lists, or the laser's papers would still be offered for Zeta.
    EXPECT_EQ(d.MYCOMBO2->count(), 0);
    EXPECT_EQ(d.MYCOMBO2->currentIndex(), -1);
    EXPECT_TRUE(d.arrHirtia.empty());
    d.Mycombo1->setCurrentIndex(0);  // PDF again: its default paper, not the start paper
    EXPECT_EQ(d.MYCOMBO2->currentText(), QStringLiteral("A4"));
}

TEST(FrmPrint, NoDefaultMatchSelectsTheFirstPrinter) {
    FakePrinters f = three();
    f.def = "elsewhere";
    QWidget main;
    frmprint d(&main, f);
    open(d);
    EXPECT_EQ(d.Mycombo1->currentIndex(), 0);
}

TEST(FrmPrint, PageRangeOption) {
    FakePrinters f = three();
    QWidget main;
    main.show();
    frmprint d(&main, f);
    open(d);
    d.show();
    d.activateWindow();
    d.Myoption2->option(2)->click();
    EXPECT_TRUE(d.Mytext1->isEnabled());
    EXPECT_TRUE(d.Mytext2->isEnabled());
    EXPECT_EQ(d.Mytext1->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Mytext2->text(), QStringLiteral("9999"));
    EXPECT_EQ(d.Mytext1->selectedText(), QStringLiteral("1"));
    // Values other than 1 and 9999 show below whether a click keeps the fields or resets them.
    d.Mytext1->setText(QStringLiteral("3"));
    d.Mytext2->setText(QStringLiteral("4"));
    PageRange r = d.page_range();
    EXPECT_TRUE(r.range);
    EXPECT_EQ(r.from, 3);
    EXPECT_EQ(r.to, 4);
    d.Myoption2->option(1)->click();
    EXPECT_FALSE(d.Mytext1->isEnabled());
    EXPECT_EQ(d.Mytext1->text(), QStringLiteral("3"));  // values stay
    EXPECT_FALSE(d.page_range().range);
    d.Myoption2->option(2)->click();
    EXPECT_EQ(d.Mytext1->text(), QStringLiteral("1"));  // reset again
    EXPECT_EQ(d.Mytext2->text(), QStringLiteral("9999"));
}

TEST(FrmPrint, EscapeClosesTheDialog) {
    FakePrinters f = three();
    QWidget main;
    main.resize(1024, 768);
    main.show();
    frmprint d(&main, f);
    bool was_open = false;
    // Queued before `run`, because `run` does not return until the dialog is closed. The timer
    // fires inside its event loop and sends the key straight to the dialog, so the keyboard focus
    // plays no part.
    QTimer::singleShot(0, [&] {
        was_open = d.isVisible();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
    });
    d.run();
    EXPECT_TRUE(was_open);
    EXPECT_FALSE(d.is_open());
    // The dialog is centred in the 1024x768 main window, and closing leaves its position
    // unchanged.
    EXPECT_EQ(d.pos(), QPoint((1024 - d.width()) / 2, (768 - d.height()) / 2));
}

TEST(FrmPrint, PrintGivesTheCurrentPrinterBack) {
    FakePrinters f = three();
    // The dialog opens on PDF, so the current printer differs from the selected one and a missing
    // switch back would show.
    f.set_current_printer("laser");
    QWidget main;
    frmprint d(&main, f);
    open(d);
    // A range with no page: the run switches printers but prints nothing.
    d.Myoption2->option(2)->click();
    // Set after the click on option 2, which itself writes 1 and 9999 into the fields.
    d.Mytext1->setText(QStringLiteral("5"));
    d.Mytext2->setText(QStringLiteral("2"));
    d.print();
    EXPECT_EQ(f.current_printer(), "laser");
}

namespace {

// The error hook's platform: the printer is never ready, every question is
// answered No.
struct NotReady : kcore::TrapPlatform {
    // The texts of the questions in the order they were put.
    std::vector<std::string> asked;
    int system_msgbox(std::string_view text, int, std::string_view) override {
        asked.emplace_back(text);
        return kcore::kAnswerNo;
    }
    void notice(std::string_view, bool) override {}
    bool printer_ready() override { return false; }
};

}  // namespace

TEST(FrmPrint, APrinterTheSystemDoesNotKnowIsNotReady) {
    // "laser" is listed but the system has no such printer (any more): the
    // run raises printer-not-ready instead of printing on another printer.
    FakePrinters f = three();
    f.def = "laser";
    f.set_current_printer("laser");
    NotReady hook;
    // Returns the platform that was installed before, which is put back after `print`.
    kcore::TrapPlatform* old = kcore::install_trap_platform(&hook);
    QWidget main;
    frmprint d(&main, f);
    open(d);
    ASSERT_EQ(d.Mycombo1->currentText(), QStringLiteral("laser"));
    d.print();
    kcore::install_trap_platform(old);
    // Exactly one question: the answer No ends the attempt instead of leading to another try.
    ASSERT_EQ(hook.asked.size(), 1u);
    EXPECT_EQ(hook.asked[0], kcore::trap_text::kQuestionI);
    EXPECT_EQ(f.current_printer(), "laser");
}
