#pragma once
// The reader's message box without its window: argument preparation, the
// type number taken apart, button captions and result codes, the measuring
// of the text and the layout in pixels. The window (screens/msgbox) shows
// what this plans.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kcore {

// An argument that may be left out, a text (windows-1256) or a number.
struct MsgArg {
    enum class Kind { absent, text, number };
    Kind kind = Kind::absent;
    std::string text;
    double number = 0;

    MsgArg() = default;
    MsgArg(const char* t) : kind(Kind::text), text(t ? t : "") {}
    MsgArg(std::string t) : kind(Kind::text), text(std::move(t)) {}
    MsgArg(std::string_view t) : kind(Kind::text), text(t) {}
    MsgArg(int n) : kind(Kind::number), number(n) {}
    MsgArg(double n) : kind(Kind::number), number(n) {}
    bool is_text() const { return kind == Kind::text; }
};

// The default captions by result code 1..7 (index 0 unused):
// OK "تائيد", Cancel "انصراف", Abort "خروج", Retry "دوباره", Ignore "انصراف",
// Yes "بلي", No "خير".
const std::array<std::string, 8>& default_cmdarr();

enum class MsgPicture { none, stop, question, exclamation, information, fault };

struct MsgPlan {
    std::string text;     // windows-1256, lines separated by CR
    std::string caption;  // window title
    int set = 0;          // button set 0..5
    MsgPicture picture = MsgPicture::none;
    bool fault = false;   // the type number was invalid
    bool beep = false;    // picture value 16
    int default_button = 1;             // 1-based, within the set
    std::vector<std::string> buttons;   // captions, left to right
    std::array<std::string, 8> cmdarr;  // captions by result code (index 0 unused)
    int indent() const { return picture == MsgPicture::none ? 15 : 55; }
};

// The fault dialog's caption "اشكال" and text "شركت Drubelka".
extern const char* const kFaultCaption;
extern const char* const kFaultText;

MsgPlan plan_msgbox(const MsgArg& text, const MsgArg& type = {}, const MsgArg& caption = {},
                    const MsgArg& caption1 = {}, const MsgArg& caption2 = {}, const MsgArg& caption3 = {});

// The result of pressing button `index` (1-based): the first code whose
// caption in cmdarr equals the button's caption.
int msgbox_result(const MsgPlan& plan, int index);

// The text's lines as the box measures and draws them: each ends at a CR
// (CR LF is one break), at a lone LF or after 254 bytes. The text goes through a temporary file
// <temp folder>/<R_RAND(8)>.txt, which is deleted afterwards; where that file
// cannot be written or read back whole, the lines come from the text itself.
std::vector<std::string> msgbox_lines(std::string_view text);

// _GetSubText: the widest line in pixels (by `width_of`) and the row count.
// An empty separator means CR; otherwise every occurrence becomes CR first.
void GetSubText(std::string_view text, int& widest, int& rows, std::string_view separator,
                const std::function<int(std::string_view)>& width_of);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct MsgLayout {
    int width = 0, height = 0;  // client area
    Rect text, picture;
    std::vector<Rect> buttons;
};

// The layout for `plan` with the widest line W, R rows, the caption's width in
// the caption font and the character height of the text font.
MsgLayout msgbox_layout(const MsgPlan& plan, int widest, int rows, int caption_width, int char_height);

}  // namespace kcore
