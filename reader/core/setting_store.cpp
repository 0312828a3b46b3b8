#include "core/setting_store.h"

#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/ui.h"

namespace kcore {

// سيستم قادر به ايجاد فايل printer.cfg در شاخه font نمي باشد
const char* const kSettingsFailed =
    "\xd3\xed\xd3\xca\xe3 \xde\xc7\xcf\xd1 \xc8\xe5 \xc7\xed\xcc\xc7\xcf \xdd\xc7\xed\xe1 printer.cfg "
    "\xcf\xd1 \xd4\xc7\xce\xe5 font \xe4\xe3\xed \xc8\xc7\xd4\xcf";
// اخطار
const char* const kSettingsFailedCaption = "\xc7\xce\xd8\xc7\xd1";

// Without a comma c1 is npos, so substr takes the whole text as the name and the other fields keep
// their defaults. In "B Lotus,14,N" c1 is 7 and c2 is 10, which leaves ",N" to search for styles.
PickerFont parse_picker_font(std::string_view text) {
    PickerFont f;
    const size_t c1 = text.find(',');
    f.name = std::string(text.substr(0, c1));
    if (c1 == std::string_view::npos) return f;
    const double size = leading_number(text.substr(c1 + 1));
    f.size = std::isfinite(size) ? size : 0;
    const size_t c2 = text.find(',', c1 + 1);
    if (c2 != std::string_view::npos) {
        const std::string_view styles = text.substr(c2);
        f.bold = styles.find_first_of("Bb") != std::string_view::npos;
        f.italic = styles.find_first_of("Ii") != std::string_view::npos;
    }
    return f;
}

std::string font_text(std::string_view name, double size, bool bold, bool italic) {
    std::string number;
    // The bound keeps the cast within long long. Anything else goes through %g, which keeps six
    // significant digits: 10.5 stays "10.5", 1e15 becomes "1e+15".
    if (std::isfinite(size) && size == std::trunc(size) && std::fabs(size) < 1e15) {
        number = std::to_string(static_cast<long long>(size));
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", std::isfinite(size) ? size : 0.0);
        number = buf;
    }
    std::string styles = bold && italic ? "BI" : bold ? "B" : italic ? "I" : "N";
    return std::string(name) + "," + number + "," + styles;
}

long long colour_value(std::string_view line) {
    const double v = leading_number(line);
    if (!std::isfinite(v)) return 0;
    // Clamped before the cast, because converting a double outside the range of long long is
    // undefined.
    if (v > 9e18) return static_cast<long long>(9e18);
    if (v < -9e18) return static_cast<long long>(-9e18);
    return static_cast<long long>(std::trunc(v));
}

// The LL factors make the sum 64-bit. 200, 201, 203 give 200 + 51456 + 13303808 = 13355464.
long long colour_number(int r, int g, int b) {
    return static_cast<long long>(r) + 256LL * g + 65536LL * b;
}

SettingChoices read_choices(const std::vector<std::string>& printer) {
    // n starts at 1. The empty string is static so that the returned reference stays valid for a
    // line past the end.
    auto line = [&](size_t n) -> const std::string& {
        static const std::string empty;
        return n <= printer.size() ? printer[n - 1] : empty;
    };
    SettingChoices c;
    c.list_font = line(1);
    c.text_font = line(4);
    c.text_colour = colour_value(line(5));
    c.foot_font = line(7);
    c.foot_colour = colour_value(line(8));
    return c;
}

void apply_choices(std::vector<std::string>& printer, const SettingChoices& c) {
    if (printer.size() < 8) printer.resize(8);
    printer[0] = c.list_font;
    printer[1] = "0";
    printer[3] = c.text_font;
    printer[4] = std::to_string(c.text_colour);
    printer[6] = c.foot_font;
    printer[7] = std::to_string(c.foot_colour);
}

StoreResult store_settings(const SettingChoices& choices) {
    StoreResult result;
    apply_choices(globals().printer, choices);
    const std::string font = paths::work("FONT");
    // The folder has to exist before save_settings puts a file into it.
    if (!paths::is_folder(font)) paths::make_folder(font);
    result.settings_written = save_settings();
    if (!result.settings_written) ui::msgbox(kSettingsFailed, 16, kSettingsFailedCaption);
    const std::string html = paths::work("html");
    if (!paths::is_folder(html)) paths::make_folder(html);
    result.css_written = write_css();
    return result;
}

}  // namespace kcore
