#include "app/qt_translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The standard dialogs speak Persian once the start-up has loaded Qt's translation.
TEST(QtTranslation, StandardDialogsSpeakPersianAndReadRightToLeft) {
    ASSERT_TRUE(kreader::load_qt_translation()) << "Qt's Persian translation (qt6-translations-l10n) is missing";
    EXPECT_TRUE(kreader::load_qt_translation());  // a second call changes nothing
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    struct Case { QMessageBox::StandardButton which; const char* english; } cases[] = {
        {QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"}, {QMessageBox::Cancel, "Cancel"}};
    for (const auto& c : cases) {
        const QString text = box.button(c.which)->text();
        EXPECT_NE(text, QString::fromLatin1(c.english)) << c.english;
        EXPECT_TRUE(std::any_of(text.begin(), text.end(),
                                [](QChar ch) { return ch.unicode() >= 0x0600 && ch.unicode() <= 0x06FF; }))
            << c.english << ": " << text.toStdString();
    }
    EXPECT_EQ(box.layoutDirection(), Qt::RightToLeft);

    // A label of the file dialog of our own (non-native) kind.
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_NE(files.labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
}
