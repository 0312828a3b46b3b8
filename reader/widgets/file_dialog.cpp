/*
 * Adapts Qt's widget file dialog by changing only what is displayed. persian_file_dialog() puts a
 * proxy model between the dialog and its file system model to rewrite two columns, and a proxy
 * style on the path box that draws the text through left_to_right(). The paths, sizes and dates
 * the dialog works with stay as they were.
 */
#include "widgets/file_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

namespace kreader {

namespace {

const QChar kLeftToRightMark(0x200E);

// The list's size and date columns in the Persian locale; QFileSystemModel
// writes them in the system locale, which is the program's own.
class PersianFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces display text only; other roles, other columns and a source that is not a
    // QFileSystemModel get the base answer.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // The file model knows only its own indexes, so the proxy's index must be mapped before
        // size(), isDir() or lastModified() is asked.
        const QModelIndex source = mapToSource(index);
        const QLocale persian(QLocale::Persian, QLocale::Iran);
        switch (index.column()) {
            case kSize:
                // A folder keeps the model's own text in the size column.
                if (files->isDir(source)) break;
                return persian.formattedDataSize(files->size(source));
            case kDate: return persian.toString(files->lastModified(source), QLocale::ShortFormat);
            default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSize = 1, kDate = 3;  // QFileSystemModel's columns
};

// The path box draws its path between left-to-right marks.
class PathBoxStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ComboBoxLabel) {
            if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                // The option is const and belongs to the caller, so the marked text goes into a
                // copy. The box's real text never holds the invisible marks, which would spoil it
                // as a path.
                QStyleOptionComboBox o(*box);
                o.currentText = left_to_right(o.currentText);
                QProxyStyle::drawControl(element, &o, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

QString left_to_right(const QString& path) {
    // An empty path stays empty instead of becoming two invisible characters; "/tmp" becomes six
    // characters, a mark at either end.
    if (path.isEmpty()) return path;
    return kLeftToRightMark + path + kLeftToRightMark;
}

void persian_file_dialog(QFileDialog& dialog) {
    dialog.setProxyModel(new PersianFileModel(&dialog));
    // Qt's file dialog names its path box "lookInCombo".
    if (auto* box = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        auto* style = new PathBoxStyle;
        // setStyle() does not take ownership, so the box is made the parent and the style is
        // deleted with it.
        style->setParent(box);
        box->setStyle(style);
    }
}

}  // namespace kreader
