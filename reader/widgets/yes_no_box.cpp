#include "widgets/yes_no_box.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace kreader {

YesNoBox::YesNoBox(QWidget* parent) : QMessageBox(parent) {
    setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // No close button in the title bar: only the two buttons answer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void YesNoBox::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QMessageBox::keyPressEvent(e);
}

void YesNoBox::closeEvent(QCloseEvent* e) {
    if (!clickedButton()) {
        e->ignore();
        return;
    }
    QMessageBox::closeEvent(e);
}

}  // namespace kreader
