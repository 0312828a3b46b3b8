#include "app/qt_translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace kreader {

namespace {

// Right to left, Qt 6.4 draws the caption of a push button with an icon
// against the button's left border, past its margin, where the border cuts
// the caption's last letter. The standard dialogs' buttons (message box,
// file, font and colour dialogs) go without icons, so that each caption
// stands centred in a button as wide as it needs.
class DialogButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

}  // namespace

bool load_qt_translation() {
    static QTranslator* translator = nullptr;
    if (translator) return true;
    static bool styled = false;
    if (!styled) {
        QApplication::setStyle(new DialogButtonStyle);
        styled = true;
    }
    auto* t = new QTranslator(QCoreApplication::instance());
    // "qt_fa" gathers the Persian catalogues of the Qt modules there are.
    if (!t->load(QLocale(QLocale::Persian, QLocale::Iran), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

}  // namespace kreader
