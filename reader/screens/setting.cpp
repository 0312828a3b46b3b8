/*
 * Shows the settings window over its background picture, loads five pickers from numbered lines of
 * the program-wide printer settings and writes the choices back on ok. The constructor makes the
 * areas, previews and swatches, then fills them from the settings. Clicks reach click() by name,
 * which sends them to a picker or to a closing route. Choices stay in the picker structs until
 * ok_click() passes a copy to the store, so exit simply drops them. Names and font texts are
 * CP1256 outside Qt and are converted on the way in and out.
 */
#include "screens/setting.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "app/guard.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/globals.h"
#include "core/paths.h"
#include "screens/setting_layout.h"
#include "widgets/hotarea.h"

namespace kreader {

namespace layout = setting_layout;

namespace {

constexpr const char* kRoutine = "SETTING";

QString q1256(std::string_view cp1256) { return QString::fromStdString(kcore::cp1256_to_utf8(cp1256)); }

// Takes a backslash path such as image\setting_ok.jpg and gives it as a path in the working
// folder.
QString work(const char* windows_relative) { return QString::fromStdString(kcore::paths::work(windows_relative)); }

// Red sits in the lowest byte, then green, then blue: 64 gives #400000 and 16777215 gives #ffffff.
// Bits above the third byte are masked off.
QString rgb_css(long long colour) {
    const QColor c = QColor::fromRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                                     static_cast<int>((colour >> 16) & 0xFF));
    return c.name();
}

long long system_colour_dialog(const QColor& initial, QWidget* parent) {
    const QColor c = QColorDialog::getColor(initial, parent);
    // A cancelled QColorDialog returns an invalid colour. It becomes -1, because 0 is black and a
    // real choice.
    if (!c.isValid()) return -1;
    return kcore::colour_number(c.red(), c.green(), c.blue());
}

// The dialog's writing-system list holds "Any" and then every writing system
// in QFontDatabase's order; choosing an entry is what sets its sample text.
void choose_writing_system(QFontDialog& d, QFontDatabase::WritingSystem ws) {
    for (QComboBox* box : d.findChildren<QComboBox*>()) {
        // The list is recognised by its number of entries. If no box has that many, the dialog
        // stays as it was built.
        if (box->count() != QFontDatabase::WritingSystemsCount) continue;
        box->setCurrentIndex(ws);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // it is emitted here by hand.
        Q_EMIT box->activated(ws);
        return;
    }
}

// The style of `family` that draws as `like` does: upright or italic, and
// its weight; of those the plainest, the one of the shortest name ("Book"
// before "Condensed", "Bold" before "Condensed Bold"). Given no style name,
// the dialog takes the family's first listed style, which may be an oblique
// or a condensed one.
QString matching_style(const QString& family, const QFont& like) {
    // Stays empty when no style fits, for instance when the family has no styles listed.
    QString best;
    for (const QString& style : QFontDatabase::styles(family)) {
        // The size 12 has no effect on the result, as just slant and weight are compared.
        const QFont f = QFontDatabase::font(family, style, 12);
        if (f.style() != like.style() || f.weight() != like.weight()) continue;
        // With names of equal length the earlier listed style stays.
        if (best.isEmpty() || style.size() < best.size()) best = style;
    }
    return best;
}

}  // namespace

// The order matters: switching the writing system comes first, so that the family read from the
// dialog afterwards is one from the Persian list. The adjusted preset is set last, just before the
// dialog runs.
std::optional<QFont> setting::system_font_dialog(const QFont& preset, QWidget* parent) {
    QFontDialog d(preset, parent);
    choose_writing_system(d, QFontDatabase::Arabic);
    // A preset family that does not write Persian gives way to the first
    // listed one, as the dialog chose it.
    QFont shown = preset;
    // Just the family is replaced; a "B Lotus" 14 on a machine without that font opens as a listed
    // family, still at 14 and with its weight.
    if (!QFontDatabase::families(QFontDatabase::Arabic).contains(preset.family()))
        shown.setFamily(d.currentFont().family());
    // A preset that already names its style keeps it.
    if (shown.styleName().isEmpty()) shown.setStyleName(matching_style(shown.family(), shown));
    d.setCurrentFont(shown);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.selectedFont();
}

setting::setting(QWidget* host)
    : QWidget(host), font_dialog_(system_font_dialog), colour_dialog_(system_colour_dialog) {
    setObjectName(QStringLiteral("setting"));
    // تنظيمات
    setWindowTitle(q1256("\xca\xe4\xd9\xed\xe3\xc7\xca"));
    setFocusPolicy(Qt::StrongFocus);
    // close() then schedules the deletion through the event loop instead of deleting at once,
    // which lets finish() go on using members after it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(layout::width, layout::height);
    // Needs the size set just before. In a host of 1024 by 768 the corner falls at 212, 169.
    if (host) move((host->width() - width()) / 2, (host->height() - height()) / 2);
    background_.load(work("image\\back_setting.jpg"));
    // Must be set before the first preview() call, which copies it to the label; it also fills in
    // for an empty font text.
    base_font_ = QFont(QStringLiteral("Tahoma"));
    base_font_.setPointSize(12);

    // The controls in their order; each prepares itself from `_printer`.
    HotArea* ok = area("ok", layout::ok, "image\\setting_ok.jpg", nullptr);
    // The pointer may be null, hence the test. The pictures of the picker areas keep a name built
    // from the area's, such as textfont1.
    if (QLabel* h = ok->hover_picture()) h->setObjectName(QStringLiteral("Image1"));
    HotArea* exit = area("exit", layout::exit, "image\\setting_cancel.jpg", nullptr);
    if (QLabel* h = exit->hover_picture()) h->setObjectName(QStringLiteral("Image3"));
    connect(ok, &HotArea::clicked, this, [this] { click("ok"); });
    connect(exit, &HotArea::clicked, this, [this] { click("exit"); });

    // قلم متن  / قلم پاورقي
    textfont_.preview = preview("font2", layout::font2, "\xde\xe1\xe3 \xe3\xca\xe4 ");
    pavarfont_.preview = preview("font3", layout::font3, "\xde\xe1\xe3 \x81\xc7\xe6\xd1\xde\xed ");
    // A font picker and a colour picker share one label, so font2 and font3 show both choices
    // together.
    textcolor_.preview = textfont_.preview;
    pavarcolor_.preview = pavarfont_.preview;

    // انتخاب قلم متن
    textfont_.area = area("textfont", layout::textfont, "image\\setting-font-size.jpg",
                          "\xc7\xe4\xca\xce\xc7\xc8 \xde\xe1\xe3 \xe3\xca\xe4");
    // انتخاب رنگ قلم متن
    textcolor_.area = area("textcolor", layout::textcolor, "image\\setting-font-color.jpg",
                           "\xc7\xe4\xca\xce\xc7\xc8 \xd1\xe4\x90 \xde\xe1\xe3 \xe3\xca\xe4");
    // انتخاب رنگ قلم پاورقي
    pavarcolor_.area = area("pavarcolor", layout::pavarcolor, "image\\setting--feuilletonfont-color.jpg",
                            "\xc7\xe4\xca\xce\xc7\xc8 \xd1\xe4\x90 \xde\xe1\xe3 \x81\xc7\xe6\xd1\xde\xed");
    // انتخاب قلم پاورقي
    pavarfont_.area = area("pavarfont", layout::pavarfont, "image\\setting--feuilletonfont-size.jpg",
                           "\xc7\xe4\xca\xce\xc7\xc8 \xde\xe1\xe3 \x81\xc7\xe6\xd1\xde\xed");
    // انتخاب قلم فهرست ها
    treeviewfont_.area = area("treeviewfont", layout::treeviewfont, "image\\setting-list-size.jpg",
                              "\xc7\xe4\xca\xce\xc7\xc8 \xde\xe1\xe3 \xdd\xe5\xd1\xd3\xca \xe5\xc7");
    // قلم فهرست
    treeviewfont_.preview = preview("font1", layout::font1, "\xde\xe1\xe3 \xdd\xe5\xd1\xd3\xca");

    // Made after the areas and previews, so the swatches lie on top of them.
    textcolor_.swatch = new QLabel(this);
    textcolor_.swatch->setObjectName(QStringLiteral("textcolortest"));
    textcolor_.swatch->setGeometry(layout::textcolortest);
    pavarcolor_.swatch = new QLabel(this);
    pavarcolor_.swatch->setObjectName(QStringLiteral("pavarcolortest"));
    pavarcolor_.swatch->setGeometry(layout::pavarcolortest);

    const QColor back(layout::picker_back[0], layout::picker_back[1], layout::picker_back[2]);
    textcolor_.back = pavarcolor_.back = back;

    prepare_font(textfont_, 4);
    prepare_font(pavarfont_, 7);
    prepare_font(treeviewfont_, 1);
    prepare_colour(textcolor_, 5);
    prepare_colour(pavarcolor_, 8);

    connect(textfont_.area, &HotArea::clicked, this, [this] { click("textfont"); });
    connect(textfont_.preview, &HotArea::clicked, this, [this] { click("font2"); });
    connect(pavarfont_.area, &HotArea::clicked, this, [this] { click("pavarfont"); });
    connect(pavarfont_.preview, &HotArea::clicked, this, [this] { click("font3"); });
    connect(treeviewfont_.area, &HotArea::clicked, this, [this] { click("treeviewfont"); });
    connect(treeviewfont_.preview, &HotArea::clicked, this, [this] { click("font1"); });
    connect(textcolor_.area, &HotArea::clicked, this, [this] { click("textcolor"); });
    connect(pavarcolor_.area, &HotArea::clicked, this, [this] { click("pavarcolor"); });
}

// An empty function is allowed and acts like a cancelled dialog.
void setting::set_dialogs(FontDialog font_dialog, ColourDialog colour_dialog) {
    font_dialog_ = std::move(font_dialog);
    colour_dialog_ = std::move(colour_dialog);
}

HotArea* setting::area(const char* name, const QRect& rect, const char* hover, const char* tip_cp1256) {
    auto* a = new HotArea(QString::fromLatin1(name), rect, this);
    if (hover) a->set_hover_picture(work(hover));
    if (tip_cp1256) a->setToolTip(q1256(tip_cp1256));
    return a;
}

HotArea* setting::preview(const char* name, const QRect& rect, const char* caption_cp1256) {
    auto* p = new HotArea(QString::fromLatin1(name), rect, this);
    p->setText(q1256(caption_cp1256));
    p->setLayoutDirection(Qt::RightToLeft);
    p->setAlignment(Qt::AlignCenter);
    p->setFont(base_font_);
    return p;
}

// Bold and italic are taken from the parsed font even when off, while a size of zero or less
// leaves the base size. "Tahoma,11,bi" gives Tahoma 11, bold and italic.
QFont setting::dialog_font(const kcore::PickerFont& f, const QFont& base) {
    QFont font = base;
    font.setFamily(q1256(f.name));
    if (f.size > 0) font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

std::string setting::font_text_of(const QFont& font) {
    // pointSizeF() is -1 for a font sized in pixels; its pixel size is then used as the number.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    return kcore::font_text(kcore::utf8_to_cp1256(font.family().toStdString()), size, font.bold(), font.italic());
}

void setting::prepare_font(FontPicker& p, int line) {
    const std::string& text = kcore::globals().printer_line(line);
    if (text.empty()) {
        // No font text: the dialog opens on the default font, the preview stays.
        p.text.clear();
        // The parsed font gets real values for the dialog while the text stays empty, so ok stores
        // an empty line again unless a font is chosen.
        p.parsed = {kcore::utf8_to_cp1256(base_font_.family().toStdString()), base_font_.pointSizeF(), false, false};
        return;
    }
    // The text is kept as read, so a picker nobody touches hands back the same text.
    p.text = text;
    p.parsed = kcore::parse_picker_font(text);
    p.preview->setFont(dialog_font(p.parsed, base_font_));
}

void setting::prepare_colour(ColourPicker& p, int line) {
    p.colour = kcore::colour_value(kcore::globals().printer_line(line));
    show_colour(p);
}

// The style sheet names no font, so the one set on the preview by the font picker stays in force.
void setting::show_colour(ColourPicker& p) {
    const QString c = rgb_css(p.colour);
    p.preview->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(c));
    p.swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #404040;").arg(c));
}

void setting::choose_font(FontPicker& p) {
    const std::optional<QFont> chosen = font_dialog_ ? font_dialog_(dialog_font(p.parsed, base_font_), this)
                                                      : std::nullopt;
    if (!chosen) {
        trace("setting font cancelled");
        return;
    }
    p.text = font_text_of(*chosen);
    // The new text is parsed back instead of showing the chosen font directly, so the preview has
    // just what the text can hold: family, size, bold and italic.
    p.parsed = kcore::parse_picker_font(p.text);
    p.preview->setFont(dialog_font(p.parsed, base_font_));
    trace("setting font " + QString::fromLatin1(p.area->objectName().toLatin1()) + " " + q1256(p.text));
}

void setting::choose_colour(ColourPicker& p) {
    // Opens on the area's background colour, not on the colour chosen last.
    const long long colour = colour_dialog_ ? colour_dialog_(p.back, this) : -1;
    if (colour < 0) {
        trace("setting colour cancelled");
        return;
    }
    p.colour = colour;
    show_colour(p);
    trace("setting colour " + p.area->objectName() + " " + QString::number(colour));
}

// After finish() the object lives on until its deferred deletion, and clicks arriving in that time
// are dropped. An unknown name does nothing.
void setting::click(const std::string& name) {
    if (done_) return;
    if (name == "ok") return ok_click();
    if (name == "exit") return exit_click();
    if (name == "textfont" || name == "font2") return choose_font(textfont_);
    if (name == "pavarfont" || name == "font3") return choose_font(pavarfont_);
    if (name == "treeviewfont" || name == "font1") return choose_font(treeviewfont_);
    if (name == "textcolor") return choose_colour(textcolor_);
    if (name == "pavarcolor") return choose_colour(pavarcolor_);
}

kcore::SettingChoices setting::choices() const {
    kcore::SettingChoices c;
    c.list_font = treeviewfont_.text;
    c.text_font = textfont_.text;
    c.text_colour = textcolor_.colour;
    c.foot_font = pavarfont_.text;
    c.foot_colour = pavarcolor_.colour;
    return c;
}

void setting::ok_click() {
    const kcore::SettingChoices c = choices();
    kcore::StoreResult r;
    KGUARD(kRoutine, [&] { r = kcore::store_settings(c); });
    // Both results go to the trace, and the window closes whatever they are.
    trace(std::string("setting ok") + (r.settings_written ? " cfg" : " cfg-failed") +
          (r.css_written ? " css" : " css-failed"));
    finish("ok");
}

void setting::exit_click() { finish("exit"); }

// done_ is set first, so a click caused by closed() or close() finds the screen finished. The
// keyboard is given back last, once the window has closed.
void setting::finish(const char* how) {
    done_ = true;
    trace(std::string("setting closed ") + how);
    Q_EMIT closed();
    close();
    keyboard_.give_back();
}

void setting::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is drawn unscaled from the top left corner; without it a plain fill serves as
    // background.
    if (!background_.isNull())
        p.drawPixmap(0, 0, background_);
    else
        p.fillRect(rect(), QColor(40, 70, 110));
}

// Qt passes a key event that a child ignores on to its parent, so accepting it keeps the host from
// acting on it.
void setting::keyPressEvent(QKeyEvent* event) {
    // No keys here: Escape and Enter do nothing, and go no further.
    event->accept();
}

}  // namespace kreader
