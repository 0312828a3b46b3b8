/*
 * Builds the print dialog's controls, above all a form that lives as a child of the main window
 * and is modal there. Its exec() disables the main window's other children, shows the form and
 * spins a local event loop until close_form() quits it, then restores what it disabled and the
 * focus. Without a host the form is a real window and relies on Qt's application modality and the
 * system title bar instead.
 */
#include "widgets/mycontrols.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace kreader {

namespace {
constexpr int kTitleBar = 22;
}

myheader::myheader(myform* form) : QWidget(form) {
    setObjectName(QStringLiteral("Myheader1"));
    setGeometry(0, 0, 300, 48);
    shape1_ = new QFrame(this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setFrameShape(QFrame::Box);
    shape1_->setLineWidth(1);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    label1_ = new QLabel(QStringLiteral("Label1"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("Label2"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setWordWrap(true);
    // The frame takes the band's size, and the band's own position as its
    // place; then the band and the frame take the form's width.
    shape1_->setGeometry(x(), y(), width(), height());
    // With a new form of 375 the band becomes 375 x 48 and the description below gets 359 x 24.
    resize(form->width(), height());
    shape1_->resize(width(), shape1_->height());
    image1_->setGeometry(shape1_->geometry());
    label1_->setGeometry(8, 4, width() - 16, 18);
    label2_->setGeometry(8, 22, width() - 16, height() - 24);
}

// The parent is the host's top-level window, not the host itself, so the form can cover and be
// centred in the whole main window.
myform::myform(QWidget* host) : QWidget(host ? host->window() : nullptr), main_(host ? host->window() : nullptr) {
    setObjectName(QStringLiteral("Myform1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowState(Qt::WindowNoState);
    // Must come before the header is made, which reads the form's width in its constructor.
    resize(375, 250);
    if (!main_) setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    header_ = new myheader(this);
    set_title_bar(true);
    // An explicit hide keeps the form from appearing together with the main window when that is
    // shown later.
    hide();
}

void myform::set_title_bar(bool shown) {
    if (!main_) {
        // A window of its own: the system draws the title bar.
        setWindowFlag(Qt::FramelessWindowHint, !shown);
        return;
    }
    if (!shown) {
        if (title_bar_) title_bar_->hide();
        return;
    }
    // Built on the first call; later calls show the same bar again.
    if (!title_bar_) {
        title_bar_ = new QWidget(this);
        title_bar_->setObjectName(QStringLiteral("titlebar"));
        title_bar_->setAutoFillBackground(true);
        QPalette pal = title_bar_->palette();
        pal.setColor(QPalette::Window, QColor(10, 36, 106));
        pal.setColor(QPalette::WindowText, Qt::white);
        title_bar_->setPalette(pal);
        auto* row = new QHBoxLayout(title_bar_);
        row->setContentsMargins(4, 0, 2, 0);
        title_ = new QLabel(windowTitle(), title_bar_);
        auto* close = new QToolButton(title_bar_);
        close->setText(QStringLiteral("x"));
        close->setFixedSize(18, 18);
        connect(close, &QToolButton::clicked, this, &myform::close_form);
        row->addWidget(title_, 1);
        row->addWidget(close);
    }
    title_bar_->setGeometry(0, 0, width(), kTitleBar);
    title_bar_->show();
    // The header band also starts at the top edge, so the bar has to be raised over it.
    title_bar_->raise();
}

// Gives 0 for a window of its own too, as title_bar_ is never created there. The bar's own hidden
// flag counts, so the height is right before the form is shown.
int myform::title_bar_height() const { return has_title_bar() ? kTitleBar : 0; }

void myform::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (title_bar_) title_bar_->setGeometry(0, 0, width(), kTitleBar);
}

void myform::exec() {
    // The caption may have been changed since the bar was built.
    if (title_) title_->setText(windowTitle());
    QList<QPointer<QWidget>> disabled;
    // Taken before the disabling below, which removes the focus from a disabled widget.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (main_) {
        // Modal inside the main window: what lies below waits.
        for (QObject* o : main_->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Widgets that were already disabled are not recorded, so they stay disabled
            // afterwards. That also lets one form run above another: the inner one gives back just
            // what it took.
            if (w && w != this && w->isEnabled() && !w->isWindow()) {
                w->setEnabled(false);
                disabled.append(w);
            }
        }
        move((main_->width() - width()) / 2, (main_->height() - height()) / 2);
    } else {
        setWindowModality(Qt::ApplicationModal);
        if (QScreen* s = screen()) move(s->geometry().center() - rect().center());
    }
    open_ = true;
    show();
    raise();
    activateWindow();
    Q_EMIT opened();
    QEventLoop loop;
    loop_ = &loop;
    // A slot on opened() may already have closed the form. At that point loop_ was still null, so
    // nothing would ever quit this loop.
    if (open_) loop.exec();
    loop_ = nullptr;
    // Comes before the focus is given back, since a disabled widget cannot take it. The pointers
    // guard against widgets destroyed during the wait.
    for (const auto& w : disabled)
        if (w) w->setEnabled(true);
    if (focus) focus->setFocus();
}

void myform::close_form() {
    open_ = false;
    hide();
    // Null when the form is closed outside the wait.
    if (loop_) loop_->quit();
}

void myform::closeEvent(QCloseEvent* e) {
    // A window of its own closed by the system's close box.
    close_form();
    e->accept();
}

mycombo::mycombo(QWidget* parent, const QStringList& entries) : QComboBox(parent) {
    setEditable(false);
    addItems(entries);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

myoption::myoption(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    for (int i = 0; i < 2; ++i) {
        buttons_[i] = new QRadioButton(QStringLiteral("Option%1").arg(i + 1), this);
        buttons_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The button ids are the option numbers, so checkedId() and the toggle signal give 1 or 2
        // directly.
        group_->addButton(buttons_[i], i + 1);
    }
    buttons_[0]->setChecked(true);
    place(QRect(0, 0, 80, 18), QRect(0, 20, 80, 18));
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change from 1 to 2 toggles both buttons, 1 off and 2 on; passing on the second alone
        // gives one changed(2).
        if (on) Q_EMIT changed(id);
    });
}

int myoption::value() const { return group_->checkedId() == 2 ? 2 : 1; }

// Anything but 2 selects option 1. Choosing the option already selected toggles nothing and sends
// no signal.
void myoption::set_value(int option) { buttons_[option == 2 ? 1 : 0]->setChecked(true); }

QRadioButton* myoption::option(int n) const { return buttons_[n == 2 ? 1 : 0]; }

void myoption::place(const QRect& first, const QRect& second) {
    buttons_[0]->setGeometry(first);
    buttons_[1]->setGeometry(second);
}

mytext::mytext(QWidget* parent) : QLineEdit(parent) {}

void mytext::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A click places the cursor where it lands; every other way in selects all.
    if (e->reason() != Qt::MouseFocusReason) selectAll();
}

mylabel::mylabel(QWidget* parent) : QLabel(QStringLiteral("Label1"), parent) {}

}  // namespace kreader
