/*
 * Checks the Persian list columns in a live dialog and the drawn order of marked paths in a text
 * layout. The first test fills a temporary folder, lets the dialog load it and compares the cells
 * with QLocale's own output. The second lays paths out in a right-to-left line and measures where
 * the characters fall.
 */
#include "widgets/file_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTreeView>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Accepts the Persian digits U+06F0 to U+06F9 only; the Arabic-Indic ones from U+0660 do not
// count.
bool has_persian_digit(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9; });
}

}  // namespace

// The list writes a file's size and date in the Persian locale while the
// program's own locale stays as it is; the names are the files' own.
TEST(PersianFileDialog, ListsSizesAndDatesInPersian) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    {
        // The inner block closes the file, so its 832 bytes are on disk before the dialog reads
        // the folder.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(832, 'a'));
    }
    const QLocale before;
    QFileDialog d;
    // Must come before persian_file_dialog(): the proxy, the path box and the "treeView" searched
    // for below belong to Qt's widget dialog, not to a native one.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLayoutDirection(Qt::RightToLeft);
    kreader::persian_file_dialog(d);
    d.setDirectory(dir.path());
    d.show();
    auto* view = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    int row = -1;
    QElapsedTimer clock;
    clock.start();
    // QFileSystemModel reads folders in a separate thread and reports through events, so the loop
    // keeps handling events until the row appears, for ten seconds at most.
    while (row < 0 && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
            if (model->index(r, 0, view->rootIndex()).data().toString() == QStringLiteral("notes.txt")) row = r;
    }
    ASSERT_GE(row, 0) << "the file never appeared in the list";
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QString size = model->index(row, 1, view->rootIndex()).data().toString();
    const QString date = model->index(row, 3, view->rootIndex()).data().toString();
    EXPECT_EQ(size, persian.formattedDataSize(832)) << size.toStdString();
    EXPECT_TRUE(has_persian_digit(size)) << size.toStdString();
    // An English size text would carry this word, so it shows that the proxy's text, not the
    // model's, reached the view.
    EXPECT_FALSE(size.contains(QStringLiteral("bytes"))) << size.toStdString();
    EXPECT_EQ(date, persian.toString(QFileInfo(file).lastModified(), QLocale::ShortFormat)) << date.toStdString();
    EXPECT_TRUE(has_persian_digit(date)) << date.toStdString();
    // The default locale must be untouched: the Persian one is used locally by the proxy and never
    // set for the program.
    EXPECT_EQ(QLocale(), before);
    EXPECT_EQ(QLocale::system().name(), before.name());
}

// A path drawn in a right-to-left line keeps its order: its characters, the
// leading and trailing slashes too, stand left to right.
TEST(PersianFileDialog, PathsReadLeftToRightInARightToLeftLine) {
    // The slashes are the hard part, as they have no strong direction: the samples have one at
    // both ends, one at the front only, and one alone.
    for (const QString& path : {QStringLiteral("/home/reader/CAB/"), QStringLiteral("/tmp/CAB"), QStringLiteral("/")}) {
        const QString shown = kreader::left_to_right(path);
        // The leading mark takes position 0, so the path starts at 1; offsets into `path` must be
        // shifted by this.
        const int start = static_cast<int>(shown.indexOf(path));
        ASSERT_GE(start, 0);
        QTextLayout layout(shown);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough to keep a sample on one line; a wrapped path would make the x positions
        // incomparable.
        line.setLineWidth(1000);
        layout.endLayout();
        // The left edge of each character, in logical order.
        for (int i = 0; i + 1 < path.size(); ++i)
            EXPECT_LT(line.cursorToX(start + i), line.cursorToX(start + i + 1))
                << path.toStdString() << " at " << i;
        // The position after the last character gives its right edge. For "/" the loop above runs
        // zero times and this is the only check; for "/tmp/CAB" the loop compares positions 1 to 8
        // and this one 8 with 9.
        EXPECT_LT(line.cursorToX(start + static_cast<int>(path.size()) - 1), line.cursorToX(start + static_cast<int>(path.size())))
            << path.toStdString() << ": last character";
    }
}
