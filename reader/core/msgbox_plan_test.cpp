/*
 * Checks the message box plan from type number to pixels, with no window. Plans are built with
 * plan_msgbox and then questioned through msgbox_result or msgbox_layout. The two tests on line
 * splitting point TMPDIR at a directory of their own, so that they can look for files left behind,
 * and clear the variable at the end. Pixel widths come from small lambdas that count bytes, which
 * keeps the expected numbers independent of fonts.
 */
#include "core/msgbox_plan.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "core/paths.h"
#include "core/test_support.h"

using namespace kcore;

namespace {
const std::string OK = "\xca\xc7\xc6\xed\xcf", CANCEL = "\xc7\xe4\xd5\xd1\xc7\xdd", ABORT = "\xce\xd1\xe6\xcc",
                  RETRY = "\xcf\xe6\xc8\xc7\xd1\xe5", YES = "\xc8\xe1\xed", NO = "\xce\xed\xd1";
using V = std::vector<std::string>;

// Presses the buttons one after another and collects the codes, counting from 1 as msgbox_result
// does.
std::vector<int> results(const MsgPlan& p) {
    std::vector<int> r;
    for (int i = 1; i <= static_cast<int>(p.buttons.size()); ++i) r.push_back(msgbox_result(p, i));
    return r;
}
}  // namespace

TEST(MsgboxPlan, ButtonSetsAndResults) {
    // Type numbers are written as sums of set, picture and default button, so 4 + 32 + 256 reads
    // as set 4, the question picture and button 2.
    struct Case { MsgArg type; V buttons; std::vector<int> codes; int def; MsgPicture pic; } cases[] = {
        {0, {OK}, {1}, 1, MsgPicture::none},
        {16, {OK}, {1}, 1, MsgPicture::stop},
        {1 + 48, {OK, CANCEL}, {1, 2}, 1, MsgPicture::exclamation},
        {2, {ABORT, RETRY, CANCEL}, {3, 4, 2}, 1, MsgPicture::none},  // Ignore returns 2
        {3 + 512, {YES, NO, CANCEL}, {6, 7, 2}, 3, MsgPicture::none},
        {4 + 32 + 256, {YES, NO}, {6, 7}, 2, MsgPicture::question},
        {5 + 64, {RETRY, CANCEL}, {4, 2}, 1, MsgPicture::information},
        {512, {OK}, {1}, 1, MsgPicture::none},  // limited to the one button
        {1 + 512, {OK, CANCEL}, {1, 2}, 2, MsgPicture::none},
    };
    for (const auto& c : cases) {
        const MsgPlan p = plan_msgbox("t", c.type);
        EXPECT_FALSE(p.fault) << c.type.number;
        EXPECT_EQ(p.buttons, c.buttons) << c.type.number;
        EXPECT_EQ(results(p), c.codes) << c.type.number;
        EXPECT_EQ(p.default_button, c.def) << c.type.number;
        EXPECT_EQ(p.picture, c.pic) << c.type.number;
        // The beep belongs to the stop picture alone.
        EXPECT_EQ(p.beep, c.pic == MsgPicture::stop) << c.type.number;
        // Index 0 lies below the first button and gives 0, which is no button's code.
        EXPECT_EQ(msgbox_result(p, 0), 0);
    }
}

TEST(MsgboxPlan, InvalidTypesGiveTheFaultDialog) {
    // What is left after the parts are removed: 6 from 6, 16 from 80, 192 from 768 and 6 from 22,
    // all above 5. -1 is negative and 1.5 is not whole.
    for (MsgArg type : {MsgArg(6), MsgArg(80), MsgArg(768), MsgArg(-1), MsgArg(1.5), MsgArg(6 + 16)}) {
        const MsgPlan p = plan_msgbox("my text", type, "my caption", "\xc8\xe1\xed");
        EXPECT_TRUE(p.fault) << type.number;
        EXPECT_EQ(p.caption, "\xc7\xd4\xdf\xc7\xe1");
        EXPECT_EQ(p.text, "\xd4\xd1\xdf\xca Drubelka");
        EXPECT_EQ(p.picture, MsgPicture::fault);
        EXPECT_EQ(p.indent(), 55);
        EXPECT_EQ(p.buttons, V{YES});  // a first custom caption still applies
        // The custom caption also stands at position 6 by default, but position 1 is found first.
        EXPECT_EQ(msgbox_result(p, 1), 1);
    }
}

TEST(MsgboxPlan, ArgumentPreparation) {
    // A text in the type place becomes the caption, and the number then counts as 0: one button,
    // no picture.
    MsgPlan p = plan_msgbox("t", "a caption", "ignored");
    EXPECT_EQ(p.caption, "a caption");
    EXPECT_EQ(p.buttons, V{OK});
    // The literal 0 picks the int constructor, an exact match, rather than the pointer one.
    p = plan_msgbox("", 0, "");
    EXPECT_EQ(p.text, "Drubelka");
    EXPECT_EQ(p.caption, " ");
    // Numbers given as text or caption count as not given.
    p = plan_msgbox(MsgArg(5), MsgArg(), MsgArg(3));
    EXPECT_EQ(p.text, "Drubelka");
    EXPECT_EQ(p.caption, " ");
    // Custom captions, and a caption equal to a lower position's.
    p = plan_msgbox("t", 4, "c", OK, CANCEL);
    EXPECT_EQ(p.buttons, (V{OK, CANCEL}));
    // Positions 6 and 7 now carry the captions of 1 and 2, so the lower codes are returned.
    EXPECT_EQ(results(p), (std::vector<int>{1, 2}));
    // Neither an empty text nor a number replaces a default caption.
    p = plan_msgbox("t", 4, "c", "", MsgArg(3));
    EXPECT_EQ(p.buttons, (V{YES, NO}));
    p = plan_msgbox("t", 2, "c", "A", "B", "C");
    // With three different captions the third button returns its own code 5; with the defaults it
    // returns 2.
    EXPECT_EQ(results(p), (std::vector<int>{3, 4, 5}));
}

TEST(MsgboxPlan, LinesThroughTheMeasuringFile) {
    std::string base = (std::filesystem::temp_directory_path() / "kestorin-measure-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so base must be a modifiable string.
    ASSERT_TRUE(mkdtemp(base.data()));
    setenv("TMPDIR", base.c_str(), 1);
    // 600 = 254 + 254 + 92, which gives two full pieces and a rest.
    const std::string long_line(600, 'x');
    auto lines = msgbox_lines(long_line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 254u);
    EXPECT_EQ(lines[1].size(), 254u);
    EXPECT_EQ(lines[2].size(), 92u);
    // The break at the end adds no empty last line, while two CRs in a row do give an empty line
    // between them.
    EXPECT_EQ(msgbox_lines("a\r\nb\rc\r"), (V{"a", "b", "c"}));
    EXPECT_EQ(msgbox_lines("a\r\rb"), (V{"a", "", "b"}));
    // Exactly 254 bytes before a break: the break ends that piece and gives no row of its own.
    EXPECT_EQ(msgbox_lines(std::string(254, 'y') + "\rz"), (V{std::string(254, 'y'), "z"}));
    // A lone LF breaks the line on screen, so it is a row too.
    EXPECT_EQ(msgbox_lines("a\nb\r\nc\n\rd"), (V{"a", "b", "c", "", "d"}));
    EXPECT_EQ(msgbox_lines(std::string(254, 'y') + "\nz"), (V{std::string(254, 'y'), "z"}));
    // The measuring file is gone afterwards.
    const std::string tmp = paths::temp_folder();
    ASSERT_FALSE(tmp.empty());
    for (const auto& e : std::filesystem::directory_iterator(tmp))
        EXPECT_NE(e.path().extension(), ".txt") << e.path();
    std::filesystem::remove_all(base);
    unsetenv("TMPDIR");

    int widest = 0, rows = 0;
    // 7 pixels a character: the longest part has four characters, hence 28.
    GetSubText("ab|abcd|a", widest, rows, "|", [](std::string_view l) { return static_cast<int>(l.size()) * 7; });
    EXPECT_EQ(widest, 28);
    EXPECT_EQ(rows, 3);
    GetSubText(long_line, widest, rows, "", [](std::string_view l) { return static_cast<int>(l.size()); });
    EXPECT_EQ(widest, 254);
    EXPECT_EQ(rows, 3);
    // The LF breaks the line although the empty separator stands for CR; unbroken, the width would
    // be 10.
    GetSubText("abc\nabcdef", widest, rows, "", [](std::string_view l) { return static_cast<int>(l.size()); });
    EXPECT_EQ(widest, 6);
    EXPECT_EQ(rows, 2);
}

// With the temporary folder full, the measuring file is cut short (or left
// empty) at its close; the lines are those of the text all the same.
TEST(MsgboxPlan, LinesWhenTheMeasuringFileCannotBeWritten) {
    std::string base = (std::filesystem::temp_directory_path() / "kestorin-measure-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(base.data()));
    setenv("TMPDIR", base.c_str(), 1);
    // 17 bytes with the CR, so a room of 5 ends inside the first line.
    const std::string persian = "\xe3\xe6\xd1\xcf\xed \xed\xc7\xdd\xca \xe4\xd4\xcf\rok";
    // 300 of 600 bytes would give pieces of 254 and 46 if the shortened file were used; the full
    // three pieces show that the lines came from memory.
    struct Case { const char* what; rlim_t room; std::string text; V want; } cases[] = {
        {"no room at all", 0, persian, {"\xe3\xe6\xd1\xcf\xed \xed\xc7\xdd\xca \xe4\xd4\xcf", "ok"}},
        {"room for part of it", 5, persian, {"\xe3\xe6\xd1\xcf\xed \xed\xc7\xdd\xca \xe4\xd4\xcf", "ok"}},
        {"a long line, part of it", 300, std::string(600, 'x'),
         {std::string(254, 'x'), std::string(254, 'x'), std::string(92, 'x')}},
    };
    for (const auto& c : cases) {
        // Declared outside the inner block, so the result outlives the limit and is compared after
        // it has ended.
        V lines;
        {
            kcore::test::DiskFullAfter full(c.room);
            lines = msgbox_lines(c.text);
        }
        EXPECT_EQ(lines, c.want) << c.what;
    }
    // Looks for files of any name and in subfolders too, as a failed write may leave an empty or
    // partial one.
    for (const auto& e : std::filesystem::recursive_directory_iterator(base))
        if (e.is_regular_file()) ADD_FAILURE() << "left behind: " << e.path();
    std::filesystem::remove_all(base);
    unsetenv("TMPDIR");
}

TEST(MsgboxPlan, LayoutFormulas) {
    // W 200, R 2, character height 14, caption 50 wide.
    MsgLayout l = msgbox_layout(plan_msgbox("t", 16), 200, 2, 50, 14);
    EXPECT_EQ(l.width, 55 + 200 + 20);
    EXPECT_EQ(l.text.left, 23);
    EXPECT_EQ(l.text.top, 15);
    EXPECT_EQ(l.text.width, 220);
    EXPECT_EQ(l.text.height, 38);
    // Text width 220 plus 15; the picture's right edge is then 267, inside the window's 275.
    EXPECT_EQ(l.picture.left, 235);
    EXPECT_EQ(l.picture.top, 10);
    ASSERT_EQ(l.buttons.size(), 1u);
    EXPECT_EQ(l.buttons[0].top, 15 + 28 + 25);
    EXPECT_EQ(l.buttons[0].left, (275 - 75) / 2);
    EXPECT_EQ(l.height, 68 + 26 + 13);

    // Three buttons wider than the text.
    l = msgbox_layout(plan_msgbox("t", 2), 50, 1, 10, 14);
    // The text needs only 85 and the caption 50, so the button row decides: 237 + 20 = 257.
    // Centring leaves 10 on the left, and the buttons follow in steps of 81.
    EXPECT_EQ(l.width, 75 * 3 + 12 + 20);
    ASSERT_EQ(l.buttons.size(), 3u);
    EXPECT_EQ(l.buttons[0].left, 10);
    EXPECT_EQ(l.buttons[1].left, 91);
    EXPECT_EQ(l.buttons[2].left, 172);

    // A caption wider than the text: caption width + 10 + 30, buttons centred.
    l = msgbox_layout(plan_msgbox("t", 0), 40, 1, 300, 14);
    EXPECT_EQ(l.width, 340);
    // Integer division: 265 / 2 gives 132.
    EXPECT_EQ(l.buttons[0].left, (340 - 75) / 2);
    // Without a picture the text area stays inside the window.
    EXPECT_GE(l.text.left, 0);
    EXPECT_LE(l.text.left + l.text.width, l.width);
    l = msgbox_layout(plan_msgbox("t", 0), 400, 1, 10, 14);
    // 15 + 400 + 20. The text area is 420 wide and starts at 435 - 420 - 7 = 8, so it ends at 428.
    EXPECT_EQ(l.width, 435);
    EXPECT_GE(l.text.left, 0);
    EXPECT_LE(l.text.left + l.text.width, l.width);
}
