/*
 * Builds and runs the modal message box from a plan that the core library works out from the
 * arguments. The constructor measures the text, has the layout computed from those measures and
 * then places the label, picture and buttons at fixed positions. A press is turned into a result
 * code, which msgbox() reads after the box's own event loop has ended. Texts stay windows-1256 in
 * the plan and are converted when they are measured or shown.
 */
#include "screens/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "app/main_window.h"
#include "app/search_path.h"
#include "core/cp1256.h"

namespace kreader {

namespace {

QString q(std::string_view cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

// Null means that the box has no picture, and the constructor then hides the label; a picture
// whose file is not found gives a name here but leaves its space blank.
const char* picture_file(kcore::MsgPicture p) {
    switch (p) {
        case kcore::MsgPicture::information: return "inf_xp.bmp";
        case kcore::MsgPicture::exclamation: return "excl_xp.bmp";
        case kcore::MsgPicture::question: return "quest_xp.bmp";
        case kcore::MsgPicture::stop: return "stop_xp.bmp";
        case kcore::MsgPicture::fault: return "appwiz.ico";
        case kcore::MsgPicture::none: break;
    }
    return nullptr;
}

// The icon of the reader's main window (the application's when there is none).
QIcon main_window_icon() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(w)) return w->windowIcon();
    return qApp->windowIcon();
}

}  // namespace

QString msgbox_picture_path(const QString& name) {
    // The working folder, then the search path as it stands now; names ignore case.
    return QString::fromStdString(find_file(name.toStdString()));
}

// Measuring and drawing must use this same font, or the computed area no longer fits the lines.
QFont MsgBox::text_font() {
    QFont f("Tahoma");
    f.setPointSize(9);
    return f;
}

// Used only to estimate how wide the caption needs the window to be; the title bar itself is drawn
// by the platform.
QFont MsgBox::caption_font() {
    QFont f("Tahoma");
    f.setPointSize(11);
    return f;
}

MsgBox::MsgBox(const kcore::MsgPlan& plan, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      plan_(plan) {
    setObjectName("MsgBox");
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(q(plan_.caption));
    setWindowIcon(main_window_icon());
    setModal(true);

    const QFontMetrics fm(text_font());
    // Fills widest_ and rows_, which the layout below depends on. Each line is converted before it
    // is measured, so the width is that of the characters drawn.
    kcore::GetSubText(plan_.text, widest_, rows_, {},
                      [&](std::string_view line) { return fm.horizontalAdvance(q(line)); });
    const int caption_width = QFontMetrics(caption_font()).horizontalAdvance(q(plan_.caption));
    layout_ = kcore::msgbox_layout(plan_, widest_, rows_, caption_width, fm.height());

    txt_ = new QLabel(this);
    txt_->setObjectName("txt");
    txt_->setFont(text_font());
    txt_->setFocusPolicy(Qt::NoFocus);
    txt_->setTextInteractionFlags(Qt::NoTextInteraction);
    // Without this Qt may take a text that contains tags for rich text and lay it out differently
    // from the measured lines.
    txt_->setTextFormat(Qt::PlainText);
    txt_->setLayoutDirection(Qt::RightToLeft);
    // Absolute: in a right-to-left label a plain AlignRight means the left edge.
    txt_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    // The area is 20 wider than the widest line and its right end lies under
    // the picture's left edge: keep the lines clear of the picture, and
    // without one roughly centred in the window.
    txt_->setContentsMargins(0, 0, plan_.picture == kcore::MsgPicture::none ? kTextMarginBare : kTextMargin, 0);
    txt_->setAttribute(Qt::WA_TranslucentBackground);
    txt_->setStyleSheet("color: black; background: transparent;");
    QStringList shown;
    for (const auto& line : kcore::msgbox_lines(plan_.text)) shown << q(line);
    txt_->setText(shown.join('\n'));
    const auto& t = layout_.text;
    txt_->setGeometry(t.left, t.top, t.width, t.height);

    pic_ = new QLabel(this);
    pic_->setObjectName("pic");
    pic_->setAttribute(Qt::WA_TranslucentBackground);
    const auto& p = layout_.picture;
    pic_->setGeometry(p.left, p.top, p.width, p.height);
    if (const char* file = picture_file(plan_.picture)) {
        const QString path = msgbox_picture_path(file);
        if (!path.isEmpty()) pic_->setPixmap(QPixmap(path).scaled(32, 32));
    } else {
        pic_->hide();
    }

    // Three buttons are always created; those beyond the plan's set stay hidden and unconnected.
    // With Yes and No, butt3 exists but cannot answer.
    const int n = static_cast<int>(plan_.buttons.size());
    for (int i = 0; i < 3; ++i) {
        butt_[i] = new QPushButton(this);
        butt_[i]->setObjectName(QString("butt%1").arg(i + 1));
        butt_[i]->setFont(text_font());
        butt_[i]->setAutoDefault(true);
        if (i < n) {
            butt_[i]->setText(q(plan_.buttons[i]));
            const auto& b = layout_.buttons[i];
            butt_[i]->setGeometry(b.left, b.top, b.width, b.height);
            connect(butt_[i], &QPushButton::clicked, this, [this, i] { pressed(i + 1); });
        } else {
            butt_[i]->hide();
        }
    }
    setFixedSize(layout_.width, layout_.height);
}

// Checks against the plan's set and not the array, so with two buttons index 3 gives null although
// a hidden widget is there.
QPushButton* MsgBox::button(int index) const {
    if (index < 1 || index > static_cast<int>(plan_.buttons.size())) return nullptr;
    return butt_[index - 1];
}

// The flag is set before done(), so closeEvent() no longer refuses a close once a button has
// answered. A box closed in another way keeps the result 0.
void MsgBox::pressed(int index) {
    result_ = kcore::msgbox_result(plan_, index);
    pressed_ = true;
    done(result_);
}

void MsgBox::keyPressEvent(QKeyEvent* e) {
    // No key of its own closes the box; Enter and Space press the focused button.
    if (e->key() == Qt::Key_Escape) {
        // Passed on to QDialog, Escape would reject the dialog and close it without an answer.
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // When no button has the focus nothing is pressed, but the key is still consumed, so
        // QDialog does not choose a default button itself.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible()) b->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MsgBox::closeEvent(QCloseEvent* e) {
    // The title-bar close is disabled; the box closes by its buttons.
    if (e->spontaneous() && !pressed_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void MsgBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QScreen* s = screen()) {
        const QRect g = s->availableGeometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    // Default buttons count from 1: type 4 + 32 + 256 starts on the second, No, and Enter then
    // returns 7.
    if (auto* b = button(plan_.default_button)) b->setFocus(Qt::TabFocusReason);
}

int msgbox(const MsgArg& text, const MsgArg& type, const MsgArg& caption, const MsgArg& caption1,
           const MsgArg& caption2, const MsgArg& caption3) {
    const kcore::MsgPlan plan = kcore::plan_msgbox(text, type, caption, caption1, caption2, caption3);
    if (plan.beep) QApplication::beep();
    // The parent may delete the box while exec() runs its event loop. The guarded pointer then
    // turns null and the call returns 0 instead of reading a dead object.
    QPointer<MsgBox> box = new MsgBox(plan, QApplication::activeWindow());
    // The box must outlive its closing, because the result is read from it afterwards and it is
    // deleted by hand.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    if (!box) return 0;
    const int result = box->result_code();
    delete box;
    return result;
}

}  // namespace kreader
