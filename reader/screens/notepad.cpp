/*
 * Builds the notes window and carries its text between the global fishtext and a right-to-left
 * edit box. The constructor lays out the box and click areas, connects them to their actions and
 * fills the box last. Text passes through NotesBreaks both ways, so line breaks keep their own
 * bytes. Printing hands over a title and the current text in globals, export and import work on
 * the window as a NotesHost, and exit stores the text before closing.
 */
#include "screens/notepad.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include "app/guard.h"
#include "app/sound.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "core/notes_edit.h"
#include "core/paths.h"
#include "os/os.h"
#include "screens/notepad_layout.h"
#include "screens/notes_breaks.h"
#include "screens/screens.h"
#include "widgets/hotarea.h"
#include "widgets/rtl_text.h"

namespace kreader {

namespace layout = notepad_layout;

namespace {

QString q1256(std::string_view cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

QString work(const char* windows_relative) { return QString::fromStdString(kcore::paths::work(windows_relative)); }

}  // namespace

notepad_lib::notepad_lib(QWidget* host) : QWidget(host), print_dialog_(open_print_dialog) {
    setObjectName(QStringLiteral("notepad"));
    setWindowTitle(q1256(kcore::kNotesTitle));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // Size comes before position because the centring uses width() and height(): in a 1024 by 768
    // host the window lands at (192, 124).
    resize(layout::width, layout::height);
    if (host) move((host->width() - width()) / 2, (host->height() - height()) / 2);
    background_.load(work("image\\back_notpad.jpg"));

    edit1_ = new QPlainTextEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(layout::Edit1);
    edit1_->setFrameShape(QFrame::NoFrame);
    set_right_to_left_text(*edit1_);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(12);
    edit1_->setFont(font);
    // A child of the box's document, so it is deleted along with it. It has to exist before
    // set_text, which fills the box through it.
    breaks_ = new NotesBreaks(edit1_->document());

    // چاپ يادداشت / خالي كردن يادداشت / ذخيره يادداشت / خواندن اطلاعات جديد
    make_area("printer", layout::printer, "image\\notepage--print.png", "printer01",
              "\x8d\xc7\x81 \xed\xc7\xcf\xcf\xc7\xd4\xca");
    make_area("clear", layout::clear, "image\\notepage--delete.png", "clear01",
              "\xce\xc7\xe1\xed \xdf\xd1\xcf\xe4 \xed\xc7\xcf\xcf\xc7\xd4\xca");
    make_area("save", layout::save, "image\\notepage--save.png", "save01",
              "\xd0\xce\xed\xd1\xe5 \xed\xc7\xcf\xcf\xc7\xd4\xca");
    make_area("open", layout::open, "image\\notepage--copy.png", "open01",
              "\xce\xe6\xc7\xe4\xcf\xe4 \xc7\xd8\xe1\xc7\xda\xc7\xca \xcc\xcf\xed\xcf");
    make_area("Exit", layout::Exit, "image\\mini.png", "exit1", nullptr);
    make_area("minimize", layout::minimize, "image\\retern.png", "minimize1", nullptr);

    connect(area("printer"), &HotArea::clicked, this, [this] { print(); });
    connect(area("clear"), &HotArea::clicked, this, [this] { clear(); });
    connect(area("save"), &HotArea::clicked, this, [this] { notes_export(*this); });
    connect(area("open"), &HotArea::clicked, this, [this] { notes_import(*this); });
    connect(area("Exit"), &HotArea::clicked, this, [this] { exit(); });
    connect(area("minimize"), &HotArea::clicked, this, [this] { minimize(); });

    // Opening: the edit box takes the notes; nothing else happens.
    set_text(kcore::globals().fishtext);
}

HotArea* notepad_lib::make_area(const char* name, const QRect& rect, const char* hover, const char* hover_name,
                                const char* tip_cp1256) {
    auto* a = new HotArea(QString::fromLatin1(name), rect, this);
    // If the picture does not load, no label is named, but the area is still returned.
    if (a->set_hover_picture(work(hover))) a->hover_picture()->setObjectName(QString::fromLatin1(hover_name));
    if (tip_cp1256) a->setToolTip(q1256(tip_cp1256));
    return a;
}

// Names are those passed to make_area, matched with case; an unknown one gives null.
HotArea* notepad_lib::area(const std::string& name) const {
    return findChild<HotArea*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}

std::string notepad_lib::text() const { return breaks_->notes(); }

void notepad_lib::set_text(std::string_view text) { breaks_->fill(text); }

void notepad_lib::play() {
    // The file is not looked for first: a missing one plays nothing.
    trace("play printer.wav");
    play_sound(work("printer.wav"), SoundChannel::click);
}

// The globals are set before the dialog opens, since the call passes it only the window. They take
// the edited text, while fishtext keeps what it had.
void notepad_lib::print() {
    play();
    auto& g = kcore::globals();
    g.TETR_PR = kcore::kNotesTitle;
    g.MATN_PR = text();
    trace("notepad print");
    if (print_dialog_) print_dialog_(this);
}

// Empties the stored notes at once, without waiting for exit, so they are gone however the window
// ends.
void notepad_lib::clear() {
    edit1_->clear();
    kcore::globals().fishtext.clear();
    trace("notepad clear");
}

// The text is read while the box still exists. With several windows open, the last to exit
// overwrites what the others stored.
void notepad_lib::exit() {
    kcore::globals().fishtext = text();
    trace("notepad exit");
    close();
    // close() only schedules the deletion that WA_DeleteOnClose asks for, so this member can still
    // be used here.
    keyboard_.give_back();
}

void notepad_lib::minimize() {
    trace("minimize");
    // With a host, the notes window is a child widget, so the top-level window around it is
    // minimised.
    kos::minimize(static_cast<kos::WindowId>(QWidget::window()->winId()));
}

void notepad_lib::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!background_.isNull())
        p.drawPixmap(0, 0, background_);
    else
        p.fillRect(rect(), QColor(60, 90, 70));
}

void notepad_lib::keyPressEvent(QKeyEvent* event) {
    // The screen has no keys of its own; Escape does nothing and goes no further.
    event->accept();
}

// The pointer is not kept: the window deletes itself on close, or goes with its host.
void open_notes(QWidget* host) {
    auto* screen = new notepad_lib(host);
    screen->show();
    screen->raise();
    screen->edit()->setFocus();
    trace("notepad shown");
}

}  // namespace kreader
