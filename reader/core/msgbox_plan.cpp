/*
 * Turns message box arguments into a plan, measures the text and computes pixel positions, without
 * opening a window. plan_msgbox comes first, because both the layout and the result lookup read
 * its buttons. GetSubText supplies the widest line and row count that msgbox_layout takes, and it
 * gets its rows from msgbox_lines. Once a button is pressed, its index goes to msgbox_result
 * together with the same plan.
 */
#include "core/msgbox_plan.h"

#include <cmath>
#include <cstdio>

#include "core/paths.h"
#include "core/text.h"

namespace kcore {

// اشكال
const char* const kFaultCaption = "\xc7\xd4\xdf\xc7\xe1";
// شركت Drubelka
const char* const kFaultText = "\xd4\xd1\xdf\xca Drubelka";

const std::array<std::string, 8>& default_cmdarr() {
    static const std::array<std::string, 8> a = {
        "",
        "\xca\xc7\xc6\xed\xcf",      // تائيد
        "\xc7\xe4\xd5\xd1\xc7\xdd",  // انصراف
        "\xce\xd1\xe6\xcc",          // خروج
        "\xcf\xe6\xc8\xc7\xd1\xe5",  // دوباره
        "\xc7\xe4\xd5\xd1\xc7\xdd",  // انصراف
        "\xc8\xe1\xed",              // بلي
        "\xce\xed\xd1",              // خير
    };
    return a;
}

namespace {
// The list positions of each set's buttons, left to right.
const std::vector<int> kSets[6] = {{1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}};
}  // namespace

MsgPlan plan_msgbox(const MsgArg& text, const MsgArg& type, const MsgArg& caption, const MsgArg& c1,
                    const MsgArg& c2, const MsgArg& c3) {
    MsgPlan p;
    p.cmdarr = default_cmdarr();
    p.text = text.is_text() && !text.text.empty() ? text.text : "Drubelka";
    double t = 0;
    std::string title;
    bool title_set = false;
    if (type.kind == MsgArg::Kind::number) {
        t = type.number;
    } else if (type.is_text()) {
        title = type.text;
        title_set = true;
    }
    if (!title_set) title = caption.is_text() ? caption.text : std::string();
    p.caption = title.empty() ? " " : title;

    // The type number is taken apart from the largest part down. Type 3 + 512 gives default button
    // 3 and leaves 3. Only one of the two parts is removed, so 768 leaves 256, which ends as a
    // fault further on.
    if (t >= 512) {
        p.default_button = 3;
        t -= 512;
    } else if (t >= 256) {
        p.default_button = 2;
        t -= 256;
    }
    p.picture = MsgPicture::none;
    int picture_value = -1;
    // Zero comes last and matches what is left when there is no picture. Only a negative rest (or
    // NaN) matches nothing and keeps -1.
    for (int v : {64, 48, 32, 16, 0}) {
        if (t >= v) {
            picture_value = v;
            t -= v;
            break;
        }
    }
    switch (picture_value) {
        case 64: p.picture = MsgPicture::information; break;
        case 48: p.picture = MsgPicture::exclamation; break;
        case 32: p.picture = MsgPicture::question; break;
        case 16: p.picture = MsgPicture::stop; p.beep = true; break;
        default: break;
    }
    const bool whole = t == std::floor(t);
    // What is left must be a whole set number from 0 to 5. Type 80 loses 64 and leaves 16, so it
    // is a fault.
    if (picture_value < 0 || !whole || t < 0 || t > 5) {
        p.fault = true;
        // The stop picture may have switched the beep on already: type 22 loses 16, and only then
        // is the remaining 6 refused.
        p.beep = false;
        // Set 0 keeps the index into kSets valid and gives the fault dialog a single button.
        p.set = 0;
        p.caption = kFaultCaption;
        p.text = kFaultText;
        p.picture = MsgPicture::fault;
    } else {
        p.set = static_cast<int>(t);
    }
    const auto& positions = kSets[p.set];
    const MsgArg* custom[3] = {&c1, &c2, &c3};
    for (size_t i = 0; i < positions.size(); ++i) {
        const MsgArg& a = *custom[i];
        // Custom captions go by place from the left, not by result code. An absent, numeric or
        // empty one leaves the default of that position.
        std::string c = a.is_text() && !a.text.empty() ? a.text : default_cmdarr()[positions[i]];
        // The caption is copied into cmdarr before the move on the next line empties it;
        // msgbox_result needs both to hold the same text.
        p.cmdarr[positions[i]] = c;
        p.buttons.push_back(std::move(c));
    }
    // Needs the finished button list: type 512 asks for button 3, but set 0 has one, so the
    // default becomes 1.
    if (p.default_button > static_cast<int>(p.buttons.size())) p.default_button = static_cast<int>(p.buttons.size());
    return p;
}

int msgbox_result(const MsgPlan& plan, int index) {
    if (index < 1 || index > static_cast<int>(plan.buttons.size())) return 0;
    const std::string& c = plan.buttons[index - 1];
    // The lowest code wins when captions are equal. In set 2 the third button sits at position 5
    // but shares its default caption with position 2, so pressing it gives 2.
    for (int code = 1; code <= 7; ++code)
        if (plan.cmdarr[code] == c) return code;
    return 0;
}

namespace {

// A CR, a CR LF pair or a lone LF ends a line: the box draws a lone LF as a
// break too, so it is measured as one.
std::vector<std::string> split_lines(std::string_view s) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < s.size()) {
        size_t end = s.find_first_of("\r\n", i);
        size_t len = (end == std::string_view::npos ? s.size() : end) - i;
        // A line of exactly 254 bytes takes the other branch, which also consumes its break, so no
        // empty row follows it. 600 bytes without a break give 254, 254 and 92.
        if (len > 254) {
            lines.emplace_back(s.substr(i, 254));
            i += 254;
            // A break right after a full piece ends that piece.
            if (i < s.size() && s[i] != '\r' && s[i] != '\n') continue;
            if (i >= s.size()) break;
            end = i;
        } else {
            lines.emplace_back(s.substr(i, len));
            if (end == std::string_view::npos) break;
        }
        i = end + 1;
        // Skips the LF of a CR LF pair. LF followed by CR stays two breaks with an empty row
        // between them.
        if (s[end] == '\r' && i < s.size() && s[i] == '\n') ++i;
    }
    return lines;
}

}  // namespace

std::vector<std::string> msgbox_lines(std::string_view text) {
    const std::string path = paths::temp_file(R_RAND(8) + ".txt");
    std::string content;
    bool through_file = false;
    if (!path.empty()) {
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            // A full disk shows only at the close, when the buffer goes out.
            bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
            // fclose stands first in the condition so that it runs even after a short write; the
            // other way round the file would stay open.
            written = std::fclose(f) == 0 && written;
            if (written) {
                if (std::FILE* r = std::fopen(path.c_str(), "rb")) {
                    char buf[4096];
                    size_t n;
                    while ((n = std::fread(buf, 1, sizeof buf, r)) > 0) content.append(buf, n);
                    // The size check catches a file that was cut short without a read error.
                    through_file = !std::ferror(r) && content.size() == text.size();
                    std::fclose(r);
                }
            }
            // Runs after both streams are closed, and also when the write failed, so a partial
            // file is removed too.
            paths::remove_file(path);
        }
    }
    // Where the measuring file cannot be written or read back whole, the same
    // lines are measured in memory: the text always shows.
    return split_lines(through_file ? std::string_view(content) : text);
}

void GetSubText(std::string_view text, int& widest, int& rows, std::string_view separator,
                const std::function<int(std::string_view)>& width_of) {
    std::string t(text);
    // An empty separator would be found at the same position for ever, and CR needs no replacing.
    if (!separator.empty() && separator != "\r") {
        std::string out;
        size_t pos = 0;
        for (size_t hit; (hit = t.find(separator, pos)) != std::string::npos; pos = hit + separator.size())
            out.append(t, pos, hit - pos) += '\r';
        out.append(t, pos, std::string::npos);
        t = std::move(out);
    }
    // "ab|abcd|a" with separator "|" arrives here as three CR-separated lines; at 7 pixels a
    // character the widest is 28. An empty text gives 0 rows and width 0.
    const auto lines = msgbox_lines(t);
    widest = 0;
    rows = static_cast<int>(lines.size());
    for (const auto& l : lines) widest = std::max(widest, width_of(l));
}

MsgLayout msgbox_layout(const MsgPlan& plan, int W, int R, int caption_width, int char_height) {
    MsgLayout l;
    const int n = static_cast<int>(plan.buttons.size());
    const int indent = plan.indent();
    const int text_height = R * char_height;
    // Buttons are 75 wide with gaps of 6, hence the step of 81 below: three buttons take 237.
    const int row_width = 75 * n + 6 * (n - 1);
    // The widest of text, button row and caption decides. With a picture, W 200, one button and
    // caption 50 these are 275, 95 and 90, so the width is 275.
    l.width = std::max({indent + W + 20, row_width + 20, caption_width + 10 + 30});
    l.text = {indent - 32, 15, W + 20, text_height + 10};
    if (plan.picture == MsgPicture::none) {
        // The formula's left edge lies outside the window: keep the text
        // area inside it, at the right where right-to-left text reads from.
        l.text.left = std::max(0, l.width - l.text.width - 7);
    }
    l.picture = {l.text.width + 15, 10, 32, 32};
    // Two rows of 14 give a text height of 28, so the buttons start at 68 and the client height is
    // 107.
    const int top = 15 + text_height + 25;
    const int left = (l.width - row_width) / 2;
    for (int i = 0; i < n; ++i) l.buttons.push_back({left + 81 * i, top, 75, 26});
    l.height = top + 26 + 13;
    return l;
}

}  // namespace kcore
