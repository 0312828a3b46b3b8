/*
 * Tests the reader's settings file, the style sheet made from it and the helpers that parse fonts
 * and colours. The fixture moves each of its tests into an empty temporary folder, so relative
 * paths such as FONT/PRINTER.CFG land there, and it records message boxes instead of showing them.
 * The settings pass between calls through globals().printer, which load_settings fills and
 * save_settings and write_css take their lines from. Expected files are compared byte for byte,
 * line ends included. The parameterised and disk-full tests check that a failure leaves the user's
 * old file as it was.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/errors.h"
#include "core/globals.h"
#include "core/ui.h"
#include "core/test_support.h"

using namespace kcore;
namespace fs = std::filesystem;

namespace {

using kcore::test::DiskFullAfter;
using kcore::test::GoOn;
using kcore::test::OrdinaryUser;
using kcore::test::read;

// Replaces the whole content of p. Binary mode keeps each \r\n as given, and the stream closes on
// return, so the bytes are in the file before the code under test opens it.
void write(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// A fresh working folder for each test.
class SettingsTest : public ::testing::Test {
protected:
    // Runs before each test. mkdtemp fills in the XXXXXX in place, which is why t is a writable
    // string and dir_ is taken from it only afterwards. The printer list is global, so it is
    // cleared to keep one test's settings out of the next.
    void SetUp() override {
        old_ = fs::current_path();
        std::string t = (fs::temp_directory_path() / "kestorin-settings-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(t.data()));
        dir_ = t;
        fs::current_path(dir_);
        globals().printer.clear();
        ui::Hooks h;
        // The hook gets views, so the texts are copied into strings that are still valid when the
        // test looks at them after the call.
        h.msgbox = [this](std::string_view text, int type, std::string_view caption) {
            shown_.push_back({std::string(text), type, std::string(caption)});
            return 1;
        };
        old_hooks_ = ui::install(h);
    }
    // Undoes SetUp in reverse: hooks first, since the installed one points to this object, then
    // the working folder, which has to be left before it is removed. Owner rights are given back
    // to both folders so that remove_all can enter them, and the error_code forms keep a failed
    // clean-up from throwing.
    void TearDown() override {
        ui::install(old_hooks_);
        fs::current_path(old_);
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        if (fs::exists(dir_ / "FONT")) fs::permissions(dir_ / "FONT", fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    struct Shown { std::string text; int type; std::string caption; };
    fs::path dir_, old_;
    std::vector<Shown> shown_;
    ui::Hooks old_hooks_;
};

// The style sheet that the default settings must give, byte for byte, with its uneven mix of tabs
// and blanks. The body takes its font from "B Lotus,18,N" and its background from 15395047, which
// is RGB(231,232,234). The h2 and h3 size is the body size plus 2, so 20, and h6 uses
// "Tahoma,12,N" with colour 64, which is RGB(64,0,0).
const char* const kDefaultCss =
    "body{\r\n"
    "   background :RGB(231,232,234);\r\n"
    "   font-family:B Lotus;\r\n"
    "   font-size:18px;\r\n"
    "   color:RGB(0,0,0);\r\n"
    "   text-align:justify;\r\n"
    "   font-weight:normal;\r\n"
    "   text-decoration:none;\r\n"
    "   margin-right:10px;\r\n"
    "   margin-left:10px;\r\n"
    "}\r\n"
    "h2{\r\n"
    "\tfont-family:B Lotus;\r\n"
    "\tfont-size:20px;\r\n"
    "\ttext-align: justify;\r\n"
    "\tfont-weight:bold;\r\n"
    "\tcolor: Blue;\r\n"
    "\ttext-decoration: none;\r\n"
    "}\r\n"
    "h3{\r\n"
    "\tfont-family:B Lotus;\r\n"
    "\tfont-size:20px;\r\n"
    "\ttext-align: center;\r\n"
    "\tfont-weight:bold;\r\n"
    "\tcolor:red;\r\n"
    "\ttext-decoration:none;\r\n"
    "}\r\n"
    "h6{\r\n"
    "   font-family:Tahoma;\r\n"
    "   font-size:12px;\r\n"
    "   color:RGB(64,0,0);\r\n"
    "   text-align:right;\r\n"
    " \ttext-decoration:none;\r\n"
    "  font-weight:normal;\r\n"
    "}\r\n";

}  // namespace

// With a FONT folder but no file, loading both fills the global list and creates the file. The
// style sheet then follows from that list. Its first three entries leave no trace in the sheet:
// 13355464, for one, would be RGB(200,201,203).
TEST_F(SettingsTest, MissingFileGivesDefaultsWrittenAsEightLines) {
    fs::create_directory("FONT");
    load_settings();
    EXPECT_EQ(globals().printer, default_settings());
    EXPECT_EQ(read("FONT/PRINTER.CFG"),
              "B Lotus,14,N\r\n0\r\n13355464\r\nB Lotus,18,N\r\n0\r\n15395047\r\nTahoma,12,N\r\n64\r\n");
    fs::create_directory("html");
    EXPECT_TRUE(write_css());
    EXPECT_EQ(read("html/main.css"), kDefaultCss);
    EXPECT_TRUE(shown_.empty());
}

TEST_F(SettingsTest, UncreatableSettingsFileLeavesDefaultsSilently) {
    load_settings();  // no FONT folder: nothing is created
    EXPECT_EQ(globals().printer, default_settings());
    EXPECT_FALSE(fs::exists("FONT"));
    EXPECT_TRUE(shown_.empty());
}

// An existing file is taken line by line with no check on count or content, so the list may be
// shorter or longer than eight. An empty file gives an empty list, not the defaults.
TEST_F(SettingsTest, FileIsReadAsItStands) {
    fs::create_directory("FONT");
    // The cases cover ten lines, a last line without a line end, a blank line kept as an empty
    // entry, an empty file, and \n, \r and \r\n each ending a line: "x\ny\rz\r\n" gives x, y and
    // z.
    struct Case { std::string bytes; std::vector<std::string> want; } cases[] = {
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh", {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"a\r\n\r\nc\r\n", {"a", "", "c"}},
        {"", {}},
        {"x\ny\rz\r\n", {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        write("FONT/PRINTER.CFG", c.bytes);
        load_settings();
        EXPECT_EQ(globals().printer, c.want) << c.bytes;
        EXPECT_EQ(read("FONT/PRINTER.CFG"), c.bytes);  // never rewritten
    }
}

TEST_F(SettingsTest, SaveWritesOnlyTheFirstEight) {
    fs::create_directory("FONT");
    write("FONT/PRINTER.CFG", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    load_settings();
    ASSERT_EQ(globals().printer.size(), 10u);
    EXPECT_TRUE(save_settings());
    EXPECT_EQ(read("FONT/PRINTER.CFG"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
}

TEST_F(SettingsTest, UncreatableStyleSheetShowsItsMessage) {
    globals().printer = default_settings();
    EXPECT_FALSE(write_css());  // no html folder
    // An ASSERT, because the checks below index shown_[0] and must not run on an empty list.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text,
              "\xd3\xed\xd3\xca\xe3 \xde\xc7\xcf\xd1 \xc8\xe5 \xc7\xed\xcc\xc7\xcf \xdd\xc7\xed\xe1 main.css "
              "\xcf\xd1 \xd4\xc7\xce\xe5 html \xe4\xe3\xed \xc8\xc7\xd4\xcf");
    EXPECT_EQ(shown_[0].type, 16);
    EXPECT_EQ(shown_[0].caption, "\xc7\xce\xd8\xc7\xd1");
    EXPECT_FALSE(fs::exists("html/main.css"));
}

namespace {

// Names in `folder` other than those given.
std::vector<std::string> others(const fs::path& folder, std::vector<std::string> known) {
    // The result follows directory order, which is unspecified. The callers compare it only with
    // an empty list, so the order does not matter to them.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
    }
    return out;
}

}  // namespace

// A PRINTER.CFG that exists but cannot be read, or that is no plain file:
// the failure goes through the hook, the defaults serve, nothing is written.
struct Unreadable {
    // Also becomes the test's name once its other characters are turned into underscores, so two
    // entries must not become equal that way.
    const char* what;
    std::function<void(const std::string& mine)> make;  // puts the unreadable PRINTER.CFG in place
    int number;                                         // the error the hook logs
    bool ordinary_user;  // unreadable only to an ordinary user (root reads every file)
};

const Unreadable kUnreadable[] = {
    {"mode 0222", [](const std::string& mine) {
         // The content has to go in first, while the file can still be written freely. The rights
         // are then cut to write only, mode 0222.
         write("FONT/PRINTER.CFG", mine);
         fs::permissions("FONT/PRINTER.CFG", fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write);
     }, err::access_denied, true},
    {"a folder in its place", [](const std::string&) { fs::create_directory("FONT/PRINTER.CFG"); },
     err::read_write_failed, false},
    {"a link to nowhere", [](const std::string&) { fs::create_symlink("../elsewhere.cfg", "FONT/PRINTER.CFG"); },
     err::file_not_found, false},
    // Neither may hold the start: a FIFO nobody writes, a device without end.
    {"a FIFO in its place", [](const std::string&) { ASSERT_EQ(::mkfifo("FONT/PRINTER.CFG", 0644), 0); },
     err::access_denied, false},
    {"a link to /dev/zero", [](const std::string&) { fs::create_symlink("/dev/zero", "FONT/PRINTER.CFG"); },
     err::access_denied, false},
};

class UnreadableSettings : public SettingsTest, public ::testing::WithParamInterface<Unreadable> {};

// Puts a PRINTER.CFG that cannot be read in place, loads the settings under guard, and then checks
// four things: the run goes on with the defaults, the error is logged in FONT/ERROR.MSG, no
// message box shows, and nothing is written over or beside the user's entry.
TEST_P(UnreadableSettings, ExistingFileThatCannotBeReadIsNeverWrittenOver) {
    const Unreadable& c = GetParam();
    GoOn go_on;
    const std::string mine = "Nazanin,20,B\r\n0\r\n1\r\nNazanin,22,N\r\n2\r\n3\r\nArial,9,N\r\n4\r\n";
    fs::create_directory("FONT");
    c.make(mine);
    // A value that is not the default, so the later comparison proves that loading really put the
    // defaults in.
    globals().printer = {"stale"};
    bool went_on = false;
    {
        // Filled only for the mode 0222 case, since root would read that file regardless. The
        // inner block ends the object's life before the log and the folder are examined.
        std::optional<OrdinaryUser> user;
        if (c.ordinary_user) user.emplace(std::vector<fs::path>{dir_, dir_ / "FONT"});
        if (user && !user->ok()) {
            GTEST_SKIP() << "cannot run as an ordinary user (seteuid(65534) failed), and root reads a file of mode 0222";
        }
        went_on = !guard("MAIN", 14, [] { load_settings(); });
    }
    EXPECT_TRUE(went_on);
    EXPECT_EQ(globals().printer, default_settings());  // the defaults serve for the run
    const std::string log = read("FONT/ERROR.MSG");
    // The log right-aligns the error number in six columns, so a two-digit number is preceded by
    // four blanks and a one-digit number by five. The padding sum holds for numbers of up to six
    // digits.
    EXPECT_NE(log.find(" P:     MAIN E:" + std::string(6 - std::to_string(c.number).size(), ' ') +
                       std::to_string(c.number) + " M: "),
              std::string::npos)
        << log;
    EXPECT_TRUE(shown_.empty());
    // Nothing was written in place of the user's file, nor through the link.
    EXPECT_EQ(others("FONT", {"PRINTER.CFG", "ERROR.MSG"}), std::vector<std::string>{});
    // The link's target "../elsewhere.cfg" counts from FONT, so a write through the link would
    // have made this file in the test folder.
    EXPECT_FALSE(fs::exists("elsewhere.cfg"));
    // symlink_status looks at the entry itself and does not follow links. Only the mode 0222 case
    // has a plain file there, so the folder, the links and the FIFO must still be what they were.
    EXPECT_EQ(fs::symlink_status("FONT/PRINTER.CFG").type() == fs::file_type::regular, c.ordinary_user);
    if (fs::is_regular_file(fs::symlink_status("FONT/PRINTER.CFG"))) {
        // Read permission has to come back before the content can be compared.
        fs::permissions("FONT/PRINTER.CFG", fs::perms::owner_all);
        EXPECT_EQ(read("FONT/PRINTER.CFG"), mine);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "mode 0222" becomes
// "mode_0222". The cast to unsigned char is needed because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Settings, UnreadableSettings, ::testing::ValuesIn(kUnreadable), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

// Runs each writer while the disk is made to fill up, over an old file and with none before. The
// old content must survive whole, a missing file must stay missing, and no helper file may be left
// in either folder.
TEST_F(SettingsTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    fs::create_directory("FONT");
    fs::create_directory("html");
    const std::string old_cfg = "Nazanin,20,B\r\n0\r\n1\r\nNazanin,22,N\r\n2\r\n3\r\nArial,9,N\r\n4\r\n";
    const std::string old_css = "body{color:red}\r\n";
    struct Case {
        const char* what;
        const char* file;          // the file written
        const char* old;           // its content before, or null when missing
        std::function<bool()> write;  // false when it fails as it should show
        bool message;              // the style sheet's message shows
    } cases[] = {
        {"style sheet over an old one", "html/main.css", old_css.c_str(), [] { return write_css(); }, true},
        {"style sheet, none before", "html/main.css", nullptr, [] { return write_css(); }, true},
        {"settings over old ones", "FONT/PRINTER.CFG", old_cfg.c_str(), [] { return save_settings(); }, false},
        // Silent by design: the defaults serve for the run (false when they
        // do), and no cut-short file is left to be read next time.
        {"the defaults, none before", "FONT/PRINTER.CFG", nullptr, [] {
             // load_settings gives no result to test here, so the row compares the list instead.
             // It yields false when the defaults replaced "stale", which fits the common
             // EXPECT_FALSE(ok) below.
             globals().printer = {"stale"};
             load_settings();
             return globals().printer != default_settings();
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the row before left; removing a missing file is no error. The old content is
        // then written before the disk is made to fail.
        fs::remove(c.file);
        if (c.old) write(c.file, c.old);
        globals().printer = default_settings();
        shown_.clear();
        bool ok;
        {
            // Lives only for this block, so the checks below and the next row's preparation run
            // with normal writes.
            DiskFullAfter full(16);
            ok = c.write();
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(shown_.size(), c.message ? 1u : 0u);
        if (c.message && !shown_.empty()) {
            EXPECT_EQ(shown_[0].text, kCssFailed);
        }
        if (c.old) {
            EXPECT_EQ(read(c.file), c.old);
        } else {
            EXPECT_FALSE(fs::exists(c.file));
        }
        EXPECT_EQ(others("FONT", {"PRINTER.CFG"}), std::vector<std::string>{});
        EXPECT_EQ(others("html", {"main.css"}), std::vector<std::string>{});
    }
    // Once the disk has room, the same write succeeds.
    globals().printer = default_settings();
    EXPECT_TRUE(write_css());
    EXPECT_EQ(read("html/main.css"), kDefaultCss);
}

// A font text is name, size and style parted by commas. Any b or B in the style means bold, so
// "BI" and "b" do and "I" does not. Missing parts give an empty size and no bold, and blanks
// inside a part are kept, as in " 10.5 ".
TEST(FontText, NameSizeAndBold) {
    struct Case { const char* text; const char* name; const char* size; bool bold; } cases[] = {
        {"B Lotus,18,N", "B Lotus", "18", false}, {"Tahoma,12,BI", "Tahoma", "12", true},
        {"Tahoma,12,b", "Tahoma", "12", true},    {"Tahoma,12,I", "Tahoma", "12", false},
        {"Tahoma,12,N", "Tahoma", "12", false},   {"Arial, 10.5 ,B", "Arial", " 10.5 ", true},
        {"Arial", "Arial", "", false},            {"Arial,12", "Arial", "12", false},
    };
    for (const auto& c : cases) {
        const FontText f = parse_font(c.text);
        EXPECT_EQ(f.name, c.name) << c.text;
        EXPECT_EQ(f.size, c.size) << c.text;
        EXPECT_EQ(f.bold, c.bold) << c.text;
    }
    // The sum is a whole number: "10.5" loses its fraction and gives 12, and an empty size counts
    // as zero and gives 2.
    EXPECT_EQ(size_plus_2("18"), "20");
    EXPECT_EQ(size_plus_2("10.5"), "12");
    EXPECT_EQ(size_plus_2(""), "2");
}

// Changes the body font, its colour and the h6 font, and looks for the effect in the sheet. The
// body keeps the size as written, 10.5px, while both headings get 12px from size_plus_2. The
// lower-case "bi" still makes h6 bold.
TEST(StyleSheet, FollowsTheFonts) {
    std::vector<std::string> p = default_settings();
    p[3] = "Nazanin,10.5,B";
    p[6] = "Tahoma,12,bi";
    p[4] = "255";
    const std::string css = css_text(p);
    EXPECT_NE(css.find("\r\n   font-size:10.5px;\r\n"), std::string::npos);
    EXPECT_NE(css.find("\r\n\tfont-size:12px;\r\n\ttext-align: justify;"), std::string::npos);
    EXPECT_NE(css.find("\r\n\tfont-size:12px;\r\n\ttext-align: center;"), std::string::npos);
    EXPECT_NE(css.find("   color:RGB(255,0,0);\r\n   text-align:justify;\r\n   font-weight:bold;\r\n"),
              std::string::npos);
    EXPECT_NE(css.find("\r\n  font-weight:bold;\r\n}\r\n"), std::string::npos);
    // Short or empty settings still give the whole template.
    const std::string empty = css_text({});
    int lines = 0;
    // The condition moves i to the next line end and the step skips its two bytes, so each \r\n
    // counts once. The template has 11 lines for the body and 8 for each of h2, h3 and h6, which
    // makes 35.
    for (size_t i = 0; (i = empty.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
    EXPECT_EQ(lines, 35);
}

// The lowest byte is red: 13355464 is 203*65536 + 201*256 + 200, so RGB(200,201,203). The two
// functions agree from 0 to 16777215 and part outside it. For 16777216 code_color lets blue grow
// to 256 while codecolor2rgb keeps only the low 24 bits. For -5 the first gives a negative red and
// the second the bytes of the two's complement, 251, 255 and 255.
TEST(Colour, CodeColorAndCodecolor2rgb) {
    struct Case { long long colour; const char* code; const char* bits; } cases[] = {
        {13355464, "RGB(200,201,203)", "RGB(200,201,203)"},
        {15395047, "RGB(231,232,234)", "RGB(231,232,234)"},
        {64, "RGB(64,0,0)", "RGB(64,0,0)"},
        {256, "RGB(0,1,0)", "RGB(0,1,0)"},
        {0, "RGB(0,0,0)", "RGB(0,0,0)"},
        {16777215, "RGB(255,255,255)", "RGB(255,255,255)"},
        {65536, "RGB(0,0,1)", "RGB(0,0,1)"},
        {16777216, "RGB(0,0,256)", "RGB(0,0,0)"},
        {-5, "RGB(-5,0,0)", "RGB(251,255,255)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(code_color(c.colour), c.code) << c.colour;
        EXPECT_EQ(codecolor2rgb(c.colour), c.bits) << c.colour;
        // The overloads taking text must agree with the numeric ones, negative values included.
        EXPECT_EQ(code_color(std::to_string(c.colour)), c.code) << c.colour;
        EXPECT_EQ(codecolor2rgb(std::to_string(c.colour)), c.bits) << c.colour;
    }
    EXPECT_EQ(code_color(""), "RGB(0,0,0)");
    EXPECT_EQ(code_color("abc"), "RGB(0,0,0)");
    // Only the leading whole number counts: 300 is 1*256 + 44, so red is 44 and green 1. Text
    // without a number, like empty text, counts as zero.
    EXPECT_EQ(code_color("300.9x"), "RGB(44,1,0)");
    // Every value of the picker gives the same text from both.
    for (long long c = 0; c <= 16777215; c += 4099) EXPECT_EQ(code_color(c), codecolor2rgb(c)) << c;
}
