#pragma once
// The system Yes/No box as Windows shows it: Yes and No only, and the user
// must choose one of them. Escape does nothing and the window cannot be
// closed without an answer (Qt would take either as No).
//
//   YesNoBox box;
//   box.setText(...);
//   box.setDefaultButton(QMessageBox::Yes);
//   bool yes = box.exec() == QMessageBox::Yes;
#include <QMessageBox>

namespace kreader {

class YesNoBox : public QMessageBox {
    Q_OBJECT
public:
    explicit YesNoBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace kreader
