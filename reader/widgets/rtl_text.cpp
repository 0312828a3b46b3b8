/*
 * Sets the direction on the widget and on its document's default text option, changing a copy so
 * that the other options stay.
 */
#include "widgets/rtl_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace kreader {

void set_right_to_left_text(QPlainTextEdit& edit) {
    edit.setLayoutDirection(Qt::RightToLeft);
    QTextOption option = edit.document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    edit.document()->setDefaultTextOption(option);
}

}  // namespace kreader
