#pragma once
// The reader's own right-to-left message box.
//
//   kreader::msgbox(text, 16, caption);      // stop picture, one OK button
//   int r = kreader::msgbox(text, 4 + 32 + 256, caption);  // Yes/No, No default
//
// Texts are windows-1256. Every argument but the first may be left out or be
// of the wrong kind (see kcore::MsgArg). Returns 1 OK, 2 Cancel (and Ignore),
// 3 Abort, 4 Retry, 6 Yes, 7 No, or 0 when the window went away without a press.
#include <QDialog>
#include <QFont>

#include "core/msgbox_plan.h"

class QLabel;
class QPushButton;

namespace kreader {

using kcore::MsgArg;

int msgbox(const MsgArg& text, const MsgArg& type = {}, const MsgArg& caption = {}, const MsgArg& caption1 = {},
           const MsgArg& caption2 = {}, const MsgArg& caption3 = {});

// The window of one call (class MsgBox); msgbox() builds, shows and releases it.
class MsgBox : public QDialog {
    Q_OBJECT
public:
    explicit MsgBox(const kcore::MsgPlan& plan, QWidget* parent = nullptr);

    // The fonts the box measures and draws with.
    static QFont text_font();     // "Tahoma" 9
    static QFont caption_font();  // "Tahoma" 11
    // Where the text's lines end: this far left of the text area's right edge,
    // beside a picture and without one.
    static constexpr int kTextMargin = 15;
    static constexpr int kTextMarginBare = 10;

    const kcore::MsgPlan& plan() const { return plan_; }
    const kcore::MsgLayout& box_layout() const { return layout_; }
    int widest() const { return widest_; }
    int rows() const { return rows_; }
    int result_code() const { return result_; }
    QPushButton* button(int index) const;  // 1-based, null beyond the set
    QLabel* text_area() const { return txt_; }
    QLabel* picture() const { return pic_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pressed(int index);

    kcore::MsgPlan plan_;
    kcore::MsgLayout layout_;
    int widest_ = 0, rows_ = 0;
    int result_ = 0;
    bool pressed_ = false;
    QPushButton* butt_[3] = {};
    QLabel* pic_ = nullptr;
    QLabel* txt_ = nullptr;
};

// Finds a picture file of the box in the working folder and the search folders.
QString msgbox_picture_path(const QString& name);

}  // namespace kreader
