#pragma once
// The settings screen `setting`: the fonts of the lists, the page text and
// the footnotes, and the colours of the page text and the footnotes. Each
// choice is made in the system font or colour dialog and shown at once on a
// preview label; ok stores the settings (FONT\PRINTER.CFG, html\main.css)
// and closes, exit closes and stores nothing. No keys of its own.
//
//   auto* s = new kreader::setting(main_window);   // centred, modeless child
//   s->show();
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/setting_store.h"
#include "widgets/keyboard_return.h"

class QLabel;

namespace kreader {

class HotArea;

class setting : public QWidget {
    Q_OBJECT
public:
    explicit setting(QWidget* host);

    // The system font dialog: preset font in, chosen font out (nothing when
    // cancelled). The system colour dialog: initial colour in, colour number
    // out (-1 when cancelled). Tests replace them.
    using FontDialog = std::function<std::optional<QFont>(const QFont& preset, QWidget* parent)>;
    using ColourDialog = std::function<long long(const QColor& initial, QWidget* parent)>;
    void set_dialogs(FontDialog font_dialog, ColourDialog colour_dialog);
    // The system font dialog as the screen opens it: set to the Arabic
    // writing system, so that it lists the fonts that write Persian and shows
    // its sample in Persian letters.
    static std::optional<QFont> system_font_dialog(const QFont& preset, QWidget* parent);

    // The pickers' current choices.
    kcore::SettingChoices choices() const;

    // Clicks of the areas, by name: "ok", "exit", "textfont", "textcolor",
    // "pavarcolor", "pavarfont", "treeviewfont" (and the previews "font1",
    // "font2", "font3", which act as their font pickers).
    void click(const std::string& name);

    void ok_click();
    void exit_click();

    // The preset with which a font picker opens the font dialog.
    static QFont dialog_font(const kcore::PickerFont& font, const QFont& base);
    // The font text of the font the dialog returned.
    static std::string font_text_of(const QFont& font);

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FontPicker {
        HotArea* area = nullptr;
        HotArea* preview = nullptr;
        std::string text;  // the font text; empty when the picker has none
        kcore::PickerFont parsed;
    };
    struct ColourPicker {
        HotArea* area = nullptr;
        HotArea* preview = nullptr;  // takes the colour as its text colour
        QLabel* swatch = nullptr;    // takes it as its background
        long long colour = 0;
        QColor back;  // the area's own background, the dialog's initial colour
    };

    HotArea* area(const char* name, const QRect& rect, const char* hover, const char* tip_cp1256);
    HotArea* preview(const char* name, const QRect& rect, const char* caption_cp1256);
    void prepare_font(FontPicker& p, int line);
    void prepare_colour(ColourPicker& p, int line);
    void choose_font(FontPicker& p);
    void choose_colour(ColourPicker& p);
    void show_colour(ColourPicker& p);
    void finish(const char* how);

    QPixmap background_;
    QFont base_font_;
    FontPicker textfont_, pavarfont_, treeviewfont_;
    ColourPicker textcolor_, pavarcolor_;
    FontDialog font_dialog_;
    ColourDialog colour_dialog_;
    bool done_ = false;
    KeyboardReturn keyboard_;  // to the menu, when the screen closes
};

}  // namespace kreader
