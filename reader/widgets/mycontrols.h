#pragma once
// The control library of the print dialog: a window class and the list,
// option, text and label controls it is built of. Each is a standard control
// with a few settings and start behaviours fixed, so that screens built on
// them behave alike.
//
//   class frmprint : public kreader::myform { ... };
//   auto* list = new kreader::mycombo(this);        // pick-only drop-down list
//   auto* range = new kreader::myoption(this);      // two options, 1 selected
//   if (range->value() == 2) ...
//   form->exec();                                   // modal inside the main window
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QEventLoop;
class QFrame;
class QRadioButton;
class QToolButton;

namespace kreader {

class myform;

// A title band as wide as its form: a frame, a stretched picture, a title and
// a word-wrapped description.
class myheader : public QWidget {
    Q_OBJECT
public:
    explicit myheader(myform* form);

    QFrame* Shape1() const { return shape1_; }
    QLabel* Image1() const { return image1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }

private:
    QFrame* shape1_;
    QLabel* image1_;
    QLabel* label1_;
    QLabel* label2_;
};

// A window shown as a child of the program's main window, centred there, and
// modal: exec() returns when it closes. It has a title bar with a close box
// (no maximise or minimise) until a screen removes it, and a header band.
class myform : public QWidget {
    Q_OBJECT
public:
    // `host`: any widget of the main window (or null: a window of its own).
    explicit myform(QWidget* host);

    myheader* Myheader1() const { return header_; }

    // The title bar with its caption and close box.
    void set_title_bar(bool shown);
    bool has_title_bar() const { return title_bar_ != nullptr && !title_bar_->isHidden(); }
    // Height of the title bar while it shows.
    int title_bar_height() const;

    // Shows the window centred in the main window and waits until it closes.
    void exec();
    // Closes the window and ends exec().
    void close_form();
    bool is_open() const { return open_; }

Q_SIGNALS:
    void opened();  // shown, before the wait

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* main_ = nullptr;
    QWidget* title_bar_ = nullptr;
    QLabel* title_ = nullptr;
    myheader* header_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool open_ = false;
};

// A drop-down list the user can only pick from; entry 1 is selected when the
// list holds entries at creation.
class mycombo : public QComboBox {
    Q_OBJECT
public:
    explicit mycombo(QWidget* parent, const QStringList& entries = {});
};

// An option group of exactly two buttons, option 1 selected at creation.
class myoption : public QWidget {
    Q_OBJECT
public:
    explicit myoption(QWidget* parent);

    // 1 or 2.
    int value() const;
    void set_value(int option);
    QRadioButton* option(int n) const;  // 1 or 2
    // Places the two buttons (parent coordinates of the group).
    void place(const QRect& first, const QRect& second);

Q_SIGNALS:
    // The user or code picked another option.
    void changed(int option);

private:
    QButtonGroup* group_;
    QRadioButton* buttons_[2];
};

// A one-line text field whose whole text is selected whenever the focus comes
// to it by the keyboard or from code, so that typing replaces it.
class mytext : public QLineEdit {
    Q_OBJECT
public:
    explicit mytext(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* e) override;
};

// A plain label with a placeholder caption.
class mylabel : public QLabel {
    Q_OBJECT
public:
    explicit mylabel(QWidget* parent);
};

}  // namespace kreader
