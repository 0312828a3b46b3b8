/*
 * Runs the install sequence against an in-memory Windows machine and a recording screen, so that
 * whole installs, refusals and failures can be checked without touching a real disk or registry. A
 * test builds a medium on drive D, spoils it where needed, runs the sequence or a single step, and
 * then reads back the tree, the registry, the screen state and the log. Machine and screen append
 * to one shared log, which is how the order of steps across the two is checked. Relative paths
 * resolve against the machine's current folder, which starts at the medium's root.
 */
#include "core/install.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace icore {
namespace {

// Folds ASCII letters alone, on its own copy of the text. Bytes above 0x7F, such as those of code
// page names, stay as they are and so compare byte for byte. Registry keys and value names are
// folded with it too.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// An in-memory Windows machine: drives of folders and files, names compared
// without regard to case, entries listed in the order they were made.
struct Node {
    // The spelling as first stored. Lookups ignore case, so a later write under another spelling
    // finds this node and keeps this name; a rename does change it.
    std::string name;
    bool dir = false;
    // Kept apart from dir on purpose: folder_exists goes by dir, while the listing reports these
    // bits, by which the scan tells a folder from a file. A test can thus make a real folder that
    // the scan does not take for one.
    std::uint32_t attrs = 0;
    std::string content;
    // Zero means no override. Copies still work from content, so a huge size costs no memory.
    std::uint64_t size_override = 0;  // a reported size without the bytes
    // copy_file leaves an empty target behind and then throws; read_lines throws at once.
    bool unreadable = false;
    bool breaks_midway = false;  // the copy creates the target, then fails
    // Stands for a file in use: delete_file passes over it without a word, and replace_file
    // answers false.
    bool undeletable = false;
    bool unsearchable = false;  // the file search of this folder fails
    std::vector<std::unique_ptr<Node>> kids;

    // Returns the first kid whose name matches without regard to case, or null. The pointer stays
    // good while kids grows, since the vector moves the unique_ptrs and not the nodes; it ends
    // when the node is deleted.
    Node* child(const std::string& n) {
        for (auto& k : kids)
            if (lower(k->name) == lower(n)) return k.get();
        return nullptr;
    }
    // A folder reports 0, so code that skips entries of size 0 passes over folders as well.
    std::uint64_t size() const { return dir ? 0 : (size_override ? size_override : content.size()); }
};

// The machine behind InstallHost: one tree of nodes per drive letter, with flags on nodes and
// members that make chosen calls fail. Calls that the interface describes as not reported fail
// silently here too, and the others throw InstallError or return their failure value, so the
// sequence meets the same contract as on a real host.
class FakeMachine : public InstallHost {
public:
    FakeMachine() {
        // The drive roots are made by hand because mkdirs makes the levels below a root and never
        // the root itself. Their dir flag must be set as well, or lookup would stop at the root.
        drives['C'] = std::make_unique<Node>();
        drives['D'] = std::make_unique<Node>();
        drives['C']->dir = drives['D']->dir = true;
        mkdirs("C:\\WINDOWS\\System32");
        mkdirs("C:\\WINDOWS\\System");
        mkdirs("C:\\WINDOWS\\Fonts");
        mkdirs("C:\\Users\\u\\Desktop");
        mkdirs("C:\\Users\\u\\Start Menu\\Programs");
        shell_folders["Desktop"] = "C:\\Users\\u\\Desktop";
        shell_folders["Start Menu"] = "C:\\Users\\u\\Start Menu";
    }

    // --- set-up helpers
    std::vector<std::string> split(const std::string& abs) const {
        // Expects an absolute path, whose first two characters (the drive and its colon) are
        // dropped. Empty parts vanish, so doubled and trailing backslashes do not matter, and ".."
        // at the root stays at the root. "C:\a\.\b\..\c" gives a, c.
        std::vector<std::string> parts;
        std::string cur;
        for (char c : abs.substr(2)) {
            if (c == '\\') {
                if (!cur.empty()) parts.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) parts.push_back(cur);
        std::vector<std::string> out;
        for (auto& p : parts) {
            if (p == ".") continue;
            if (p == "..") {
                if (!out.empty()) out.pop_back();
                continue;
            }
            out.push_back(p);
        }
        return out;
    }
    // A colon in second place marks a path as absolute; anything else is put below the current
    // folder. An empty path therefore names the current folder.
    std::string absolute(const std::string& p) const {
        if (p.size() >= 2 && p[1] == ':') return p;
        return cwd + "\\" + p;
    }
    // Finds a file or a folder; callers that need one of the two must test dir themselves. Null
    // when the drive or a part is missing, or when a file stands where a folder is needed.
    Node* lookup(const std::string& p) {
        std::string a = absolute(p);
        auto d = drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(a[0]))));
        if (d == drives.end()) return nullptr;
        Node* n = d->second.get();
        for (auto& part : split(a)) {
            if (!n->dir) return nullptr;
            n = n->child(part);
            if (!n) return nullptr;
        }
        return n;
    }
    // Gives the folder that holds, or would hold, the last part of the path, and that part in the
    // caller's spelling through leaf. Null for a bare drive root and when the parent is missing or
    // is a file; the last part itself need not exist.
    Node* parent_of(const std::string& p, std::string* leaf) {
        std::string a = absolute(p);
        auto parts = split(a);
        if (parts.empty()) return nullptr;
        *leaf = parts.back();
        std::string parent = a.substr(0, 2);
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) parent += "\\" + parts[i];
        Node* n = lookup(parent + "\\");
        return n && n->dir ? n : nullptr;
    }
    // Walks down from the root and makes what is missing. The drive letter must be upper case and
    // known, as at() throws otherwise. Attributes given by the caller go to the last folder alone;
    // the levels made on the way get the plain directory bit.
    Node* mkdirs(const std::string& p, std::optional<std::uint32_t> attrs = {}) {
        std::string a = absolute(p);
        Node* n = drives.at(a[0]).get();
        for (auto& part : split(a)) {
            Node* k = n->child(part);
            if (!k) {
                // Refused only when something would have to be made: a folder that already exists
                // on such a drive is still returned.
                if (read_only_drives.count(a[0])) return nullptr;
                n->kids.push_back(std::make_unique<Node>());
                k = n->kids.back().get();
                k->name = part;
                k->dir = true;
                k->attrs = kAttrDirectory;
            }
            n = k;
        }
        if (attrs) n->attrs = *attrs;
        return n;
    }
    // Creates or overwrites a file together with its parent folders. An existing node is reused,
    // so its stored name and its failure flags survive. The node is returned so that a test can
    // set a flag on it in the same statement.
    Node* put(const std::string& p, const std::string& content, std::uint32_t attrs = kAttrArchive) {
        std::string leaf;
        std::string a = absolute(p);
        mkdirs(a.substr(0, a.rfind('\\')));
        Node* parent = parent_of(a, &leaf);
        Node* n = parent->child(leaf);
        if (!n) {
            parent->kids.push_back(std::make_unique<Node>());
            n = parent->kids.back().get();
            n->name = leaf;
        }
        n->dir = false;
        n->attrs = attrs;
        n->content = content;
        return n;
    }
    // A missing file or a folder reads as a marker text, so a failed expectation prints something
    // readable where following a null pointer would end the whole test program.
    std::string content(const std::string& p) {
        Node* n = lookup(p);
        return n && !n->dir ? n->content : "<missing>";
    }
    // Needed to check letter case, which lookup ignores: "Kestorin.exe" finds a node stored as
    // "Kestorin.EXE", and this tells the two apart.
    std::string stored_name(const std::string& p) {
        Node* n = lookup(p);
        return n ? n->name : "<missing>";
    }

    // --- InstallHost
    void set_current_folder(const std::string& p) override {
        Node* n = lookup(p);
        // A folder that does not exist leaves the current one unchanged and raises no error. The
        // path is rebuilt from its parts, so a drive root always reads "D:" without a backslash,
        // the form the tests compare with.
        if (n && n->dir) {
            std::string a = absolute(p);
            cwd = a.substr(0, 2);
            for (auto& part : split(a)) cwd += "\\" + part;
        }
        // Logged on failure too, with the folder that is current afterwards.
        log.push_back("cd " + cwd);
    }
    bool folder_exists(const std::string& p) override {
        Node* n = lookup(p);
        return n && n->dir;
    }
    bool file_exists(const std::string& p) override {
        Node* n = lookup(p);
        return n && !n->dir;
    }
    std::optional<std::vector<FoundEntry>> list_folder(const std::string& prefix) override {
        std::vector<FoundEntry> out;
        Node* n = lookup(prefix.empty() ? "." : prefix);
        if (!n || !n->dir || n->unsearchable) return std::nullopt;
        // The two dot entries come first, as a file system may report them, so the callers'
        // filtering of them is exercised on every listing.
        out.push_back({".", kAttrDirectory, 0});
        out.push_back({"..", kAttrDirectory, 0});
        for (auto& k : n->kids) out.push_back({k->name, k->attrs, k->size()});
        // Starts past the two dot entries, which keep their place in front.
        if (reverse_listing) std::reverse(out.begin() + 2, out.end());
        return out;
    }
    bool create_folders(const std::string& p) override {
        Node* n = mkdirs(p);
        if (n) log.push_back("mkdir " + p);
        return n != nullptr;
    }
    void create_folder(const std::string& p) override {
        std::string leaf;
        Node* parent = parent_of(p, &leaf);
        // Makes the last level alone: with a missing parent nothing happens, whereas
        // create_folders would build the whole chain.
        if (parent && !parent->child(leaf)) mkdirs(p);
    }
    // As the Win32 host: the target is created first, and only where its
    // name is free; then the source is opened.
    bool copy_file(const std::string& source, const std::string& target) override {
        // The target is looked at before the source, so an existing file gives false even when the
        // source could not be read. A folder of that name is an error instead.
        if (Node* t = lookup(target)) {
            if (!t->dir) return false;
            throw InstallError("Cannot create file \"" + target + "\"");
        }
        std::string leaf;
        Node* parent = parent_of(target, &leaf);
        if (!parent) throw InstallError("Cannot create file \"" + target + "\"");
        Node* s = lookup(source);
        if (!s || s->dir || s->unreadable) {
            // The target exists by the time the source fails to open. The empty file is left here
            // for the caller to remove, which is what the cleanup in CopyOneFile is tested
            // against.
            put(target, "");
            throw InstallError("Cannot open file \"" + source + "\"");
        }
        std::string bytes = s->content;
        if (s->breaks_midway) {
            // Half of the content reaches the target: a source of 2000 bytes leaves 1000 behind.
            put(target, bytes.substr(0, bytes.size() / 2));
            throw InstallError("Cannot read file \"" + source + "\"");
        }
        put(target, bytes);
        log.push_back("copy " + source + " -> " + target);
        return true;
    }
    void delete_file(const std::string& p) override {
        std::string leaf;
        Node* parent = parent_of(p, &leaf);
        if (!parent) return;
        auto& k = parent->kids;
        // Searches by iterator because erase needs one. Folders and undeletable files are passed
        // over silently, and the log gets a line only when something was really removed.
        auto it = std::find_if(k.begin(), k.end(),
                               [&](auto& c) { return !c->dir && !c->undeletable && lower(c->name) == lower(leaf); });
        if (it != k.end()) {
            k.erase(it);
            log.push_back("delete " + p);
        }
    }
    bool replace_file(const std::string& from, const std::string& to) override {
        Node* f = lookup(from);
        Node* t = lookup(to);
        // Both sides must be files that exist. A resisting target returns before either node is
        // changed, as the interface promises.
        if (!f || f->dir || !t || t->dir || t->undeletable) return false;
        // Content and attributes move onto the target's own node, which keeps its spelling.
        t->content = f->content;
        t->attrs = f->attrs;
        // Cleared so that delete_file does take the source away. That call logs its own line, so a
        // replacement appears as a delete followed by a replace.
        f->undeletable = false;
        delete_file(from);
        log.push_back("replace " + to + " <- " + from);
        return true;
    }
    void rename_file(const std::string& from, const std::string& to) override {
        Node* n = lookup(from);
        // An existing file of the new name makes the rename fail silently. Renames must therefore
        // delete the old program first, or the .DAT would stay beside it.
        if (!n || file_exists(to)) return;
        std::string leaf;
        parent_of(to, &leaf);
        // The node stays in its folder and merely gets the last part of the new path as its name,
        // so this models a rename within one folder.
        n->name = leaf;
        log.push_back("rename " + from + " -> " + to);
    }
    std::vector<std::string> read_lines(const std::string& p) override {
        Node* n = lookup(p);
        if (!n || n->dir || n->unreadable) throw InstallError("Cannot open file \"" + p + "\"");
        std::vector<std::string> lines;
        std::string cur;
        const std::string& c = n->content;
        for (std::size_t i = 0; i < c.size(); ++i) {
            if (c[i] == '\n') {
                // Drops the CR of a CR LF pair. An empty line is kept as an empty string:
                // "kreg.dll\r\n\r\nmissing.dll\r\n" gives three lines, the middle one empty.
                if (!cur.empty() && cur.back() == '\r') cur.pop_back();
                lines.push_back(cur);
                cur.clear();
            } else {
                cur += c[i];
            }
        }
        // A last line without an ending still counts, while an ending at the very end adds no
        // further line.
        if (!cur.empty()) lines.push_back(cur);
        return lines;
    }
    void write_file(const std::string& p, const std::string& bytes) override { put(p, bytes); }
    std::int64_t free_bytes(char drive) override {
        // A drive without an entry answers -1, the value of a failed query.
        auto it = free.find(drive);
        return it == free.end() ? -1 : it->second;
    }
    std::string windows_folder() override { return "C:\\WINDOWS"; }
    std::uint32_t version() override { return ver; }
    bool register_server(const std::string& p) override {
        // Records the path and reports success; nothing is loaded.
        registered.push_back(p);
        return true;
    }
    void write_machine_string(const std::string& key, const std::string& name, const std::string& data) override {
        // Thrown before anything is recorded, so a refused write appears in neither registry nor
        // writes. The text carries the value name, which a test looks for.
        if (locked_keys.count(lower(key))) throw InstallError("Failed to set data for '" + name + "'");
        // Key and value name are folded for the lookup, and the name as written is kept beside the
        // data. A second write of a value replaces the first here, while writes keeps both in
        // order.
        registry[lower(key)][lower(name)] = {name, data};
        writes.emplace_back(key, name, data);
        log.push_back("reg " + key + " " + name);
    }
    std::string shell_folder(const std::string& name) override {
        if (name == bad_shell_folder) throw InstallError("Invalid data type for '" + name + "'");
        auto it = shell_folders.find(name);
        return it == shell_folders.end() ? std::string() : it->second;
    }
    // Holds a plain pointer to its machine, so it must not outlive it. Saving stores target and
    // working folder as the file's text, which lets content() check a link like any other file.
    struct Link : ShellLink {
        FakeMachine* m;
        std::string target, work;
        void save(const std::string& path) override {
            std::string leaf;
            // Without a parent folder nothing is saved and nothing is thrown, as the interface
            // says of a failed save.
            if (m->parent_of(path, &leaf)) m->put(path, "link:" + target + "|" + work);
        }
    };
    std::unique_ptr<ShellLink> make_shell_link(const std::string& target, const std::string& work) override {
        if (no_shell_link) throw InstallError("Class not registered");
        auto l = std::make_unique<Link>();
        l->m = this;
        l->target = target;
        l->work = work;
        return l;
    }

    std::map<char, std::unique_ptr<Node>> drives;
    // Only the presence of a letter matters, not the number stored with it.
    std::map<char, int> read_only_drives;
    // The same folder as the StartDir of product(), so steps called on their own find "System" and
    // "Fonts" on the medium without a change of folder.
    std::string cwd = "D:";
    std::map<char, std::int64_t> free{{'C', 1'000'000'000}};
    // The sequence masks this with 0xFF and gets 6; the high bits are set so that code which
    // forgot the mask would be noticed.
    std::uint32_t ver = 0x1DB10106;  // 6.1
    std::vector<std::string> registered;
    std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> registry;
    std::vector<std::tuple<std::string, std::string, std::string>> writes;
    std::map<std::string, std::string> shell_folders;
    // Keys must be entered in lower case, since write_machine_string folds the key before it looks
    // here.
    std::map<std::string, int> locked_keys;
    std::string bad_shell_folder;
    bool no_shell_link = false;
    bool reverse_listing = false;
    std::vector<std::string> log;
};

// Records what the sequence shows. Nothing blocks and end_installer returns, so a run that ends
// early has to leave the sequence by its own return statements.
class FakeScreen : public InstallScreen {
public:
    explicit FakeScreen(FakeMachine& m) : m_(m) {}
    std::string path_text() override { return path; }
    void pump_messages() override {
        // Counted here and also logged on the machine, so a pump can be placed between a label and
        // a copy.
        ++pumps;
        m_.log.push_back("pump");
    }
    void hide_choosing_controls() override { state = "installing"; }
    void show_progress(std::int32_t max, const std::string& caption) override {
        gauge_max = max;
        wait = caption;
    }
    void set_progress(std::int32_t pos, const std::string& label) override {
        gauge_pos = pos;
        file_label = label;
        m_.log.push_back("label " + label);
    }
    void show_finish(bool vista) override {
        state = vista ? "finished:ImageToz" : "finished:ImageToz2";
    }
    void information_box(const std::string& t) override { boxes.push_back("info:" + t); }
    void warning_box(const std::string& t) override { boxes.push_back("warning:" + t); }
    void end_installer() override { ended = true; }

    std::string path = "C:\\Kestorin";
    // Moves from choosing to installing to finished, and so shows how far a run got: a refusal
    // before the controls are hidden leaves it at choosing.
    std::string state = "choosing";
    // The value -1 means never set, which differs from the 0 that a tree without files gives.
    std::int32_t gauge_max = -1, gauge_pos = -1;
    std::string wait, file_label;
    // Both kinds of box share one list; the prefix tells which call was made.
    std::vector<std::string> boxes;
    bool ended = false;
    int pumps = 0;

private:
    FakeMachine& m_;
};

// Sets the start folder and leaves the other fields at their defaults. An empty StartDir would be
// refused before the scan.
Product product() {
    Product p;
    p.StartDir = "D:";
    return p;
}

// The medium of the full install: CAB with the two .dat programs, a data
// file, a zero-size file, hidden entries and an archive-bit folder; System
// with a library and its list; Fonts with two fonts and FONT.TXT.
void make_medium(FakeMachine& m, bool with_uninstaller = true) {
    // The installable files hold 9, 14, 2000, 16 and 2 bytes, 2041 in all. Tests repeat these
    // numbers, so a changed content here changes their expectations.
    m.put("D:\\CAB\\Kestorin.dat", "MZ-reader");
    if (with_uninstaller) m.put("D:\\CAB\\uninstall.dat", "MZ-uninstaller");
    m.put("D:\\CAB\\data\\list.dbf", std::string(2000, 'd'));
    m.put("D:\\CAB\\help\\index.htm", "<html>new</html>");
    m.put("D:\\CAB\\empty.txt", "");
    m.put("D:\\CAB\\.secret", "hidden", kAttrArchive | kAttrHidden);
    m.mkdirs("D:\\CAB\\hiddendir", kAttrDirectory | kAttrHidden);
    // The file itself is not hidden: it stays out because the scan does not enter its hidden
    // folder.
    m.put("D:\\CAB\\hiddendir\\x.txt", "x");
    // An empty folder, to show that folders are created for their own sake and not just for the
    // files in them.
    m.mkdirs("D:\\CAB\\FONT");
    m.put("D:\\CAB\\archived\\inside.txt", "never");
    // The attributes become 0x30, neither 16 nor 17, so the scan does not take the entry for a
    // folder. It then counts as a file of size 0 and is skipped with its contents.
    m.lookup("D:\\CAB\\archived")->attrs = kAttrDirectory | kAttrArchive;
    m.mkdirs("D:\\CAB\\ro", kAttrDirectory | kAttrReadOnly);
    m.put("D:\\CAB\\ro\\r.txt", "ro");
    m.put("D:\\System\\kreg.dll", "MZ-dll");
    // The empty line names the system folder itself, which is not a file, and missing.dll does not
    // exist, so kreg.dll alone is registered.
    m.put("D:\\System\\SYSTEM.TXT", "kreg.dll\r\n\r\nmissing.dll\r\n");
    m.put("D:\\Fonts\\nazli.ttf", "font-1");
    m.put("D:\\Fonts\\titr.ttf", "font-2");
    m.put("D:\\Fonts\\FONT.TXT", "nazli.ttf\r\nNazli (TrueType)\r\ntitr.ttf\r\nTitr (TrueType)\r\n");
}

TEST(ScanSourceTree, RecordsFoldersBeforeContentsAndSkipsWhatIsNotInstalled) {
    FakeMachine m;
    make_medium(m);
    m.set_current_folder("D:\\CAB");
    SourceTables t;
    ScanSourceTree(m, "", t);
    // Both tables follow the order in which the medium was built, because the fake lists entries
    // that way.
    EXPECT_EQ(t.DirTable, (std::vector<std::string>{"data", "help", "FONT", "ro"}));
    EXPECT_EQ(t.FileTable, (std::vector<std::string>{"Kestorin.dat", "uninstall.dat", "data\\list.dbf",
                                                     "help\\index.htm", "ro\\r.txt"}));
    EXPECT_EQ(t.SizeTable, (std::vector<std::int32_t>{9, 14, 2000, 16, 2}));
    EXPECT_EQ(t.TotalBytes, 9 + 14 + 2000 + 16 + 2);
}

TEST(ScanSourceTree, TablesGrowPastTheirNominalCapacity) {
    FakeMachine m;
    for (int d = 0; d < 1001; ++d) m.mkdirs("D:\\CAB\\d" + std::to_string(d));
    // The remainder spreads the files over all 1001 folders; 10001 files of 2 bytes make the 20002
    // expected below.
    for (int f = 0; f < 10001; ++f) m.put("D:\\CAB\\d" + std::to_string(f % 1001) + "\\f" + std::to_string(f), "ab");
    m.set_current_folder("D:\\CAB");
    SourceTables t;
    ScanSourceTree(m, "", t);
    EXPECT_EQ(t.DirTable.size(), 1001u);
    EXPECT_EQ(t.FileTable.size(), 10001u);
    EXPECT_EQ(t.TotalBytes, 20002);
}

TEST(ScanSourceTree, RefusesAFileOf2GiBBeforeAnythingIsWritten) {
    FakeMachine m;
    make_medium(m);
    // One byte more than a signed 32-bit size can hold, reported without storing the bytes.
    m.put("D:\\CAB\\data\\huge.bin", "x")->size_override = 0x80000000ull;
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    try {
        seq.next_click();
        FAIL() << "no error";
    } catch (const InstallError& e) {
        // In Persian, like the installer's other texts.
        EXPECT_EQ(std::string(e.what()), std::string(kFileTooLargeBefore) + "data\\huge.bin" + kFileTooLargeAfter);
    }
    EXPECT_FALSE(m.folder_exists("C:\\Kestorin"));
    // The scan runs inside the source folder; an error during it must bring the current folder
    // back to the start folder.
    EXPECT_EQ(m.cwd, "D:");
    EXPECT_EQ(s.state, "choosing");

    // Just below the limit is a file like any other.
    FakeMachine m2;
    m2.put("D:\\CAB\\big.bin", "x")->size_override = 0x7FFFFFFFull;
    m2.set_current_folder("D:\\CAB");
    SourceTables t;
    ScanSourceTree(m2, "", t);
    EXPECT_EQ(t.TotalBytes, 0x7FFFFFFF);
}

TEST(Gauge, ThousandsRoundedHalfToEven) {
    // Ties show the rule: 1500 is 1.5 and goes up to 2, 2500 is 2.5 and goes down to 2, 3500 is
    // 3.5 and goes up to 4. The last case is far beyond 32 bits and is held at the largest value.
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 0}, {499, 0}, {500, 0}, {501, 1}, {1500, 2}, {2500, 2}, {3500, 4}, {3499, 3}, {123456789, 123457},
        {std::int64_t{1} << 50, 2147483647},
    };
    for (auto [bytes, units] : cases) EXPECT_EQ(gauge_units(bytes), units) << bytes;
}

TEST(FreeSpace, EqualPassesOneByteLessAndFailedQueryFail) {
    // The sign is dropped before comparing, so -6000 counts as 6000 and passes 5000. A true answer
    // of 1 fails even for an empty tree, because it cannot be told from the -1 of a failed query.
    const std::tuple<std::int64_t, std::int64_t, bool> cases[] = {
        {5000, 5000, true}, {4999, 5000, false}, {-1, 0, false}, {1, 0, false}, {-6000, 5000, true},
        {0, 0, true},       {2, 0, true},
    };
    for (auto [free, total, ok] : cases) EXPECT_EQ(enough_free_space(free, total), ok) << free << " " << total;
}

TEST(FreeSpace, TooLittleShowsTheDialogAndEndsBeforeAnythingIsMade) {
    FakeMachine m;
    make_medium(m);
    // 2040 bytes free where 2041 are needed.
    m.free['C'] = 9 + 14 + 2000 + 16 + 2 - 1;
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    seq.next_click();
    EXPECT_EQ(s.boxes, (std::vector<std::string>{"info:" + std::string(kNoSpaceMessage)}));
    EXPECT_TRUE(s.ended);
    // The check comes before the choosing controls are hidden, so the screen has not changed.
    EXPECT_EQ(s.state, "choosing");
    EXPECT_FALSE(m.folder_exists("C:\\Kestorin"));

    // The whole tree counts, also what is already installed; equal passes.
    FakeMachine m2;
    make_medium(m2);
    m2.free['C'] = 9 + 14 + 2000 + 16 + 2;
    m2.put("C:\\Kestorin\\data\\list.dbf", "old");
    FakeScreen s2(m2);
    InstallSequence seq2(m2, s2, product());
    seq2.next_click();
    EXPECT_TRUE(s2.boxes.empty());
    EXPECT_TRUE(seq2.finished());

    // A drive that cannot be queried.
    FakeMachine m3;
    make_medium(m3);
    FakeScreen s3(m3);
    // No free space is entered for Q, so the query gives -1, whose magnitude 1 fails the check.
    s3.path = "Q:\\Kestorin";
    InstallSequence seq3(m3, s3, product());
    seq3.next_click();
    EXPECT_TRUE(s3.ended);
    EXPECT_EQ(s3.boxes.size(), 1u);
}

TEST(InstallSequence, FullInstall) {
    FakeMachine m;
    make_medium(m);
    m.put("C:\\Kestorin\\help\\index.htm", "<html>mine</html>");  // existing target: left as it is
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    seq.next_click();
    ASSERT_TRUE(seq.finished());
    EXPECT_EQ(s.state, "finished:ImageToz");
    EXPECT_TRUE(s.boxes.empty());
    EXPECT_FALSE(s.ended);
    EXPECT_EQ(s.wait, std::string(kWaitText));
    // 2.041 thousands round to 2, and the position ends at the same value as the maximum.
    EXPECT_EQ(s.gauge_max, 2);  // 2041 bytes
    EXPECT_EQ(s.gauge_pos, 2);
    EXPECT_EQ(s.file_label, "File: CAB\\ro\\r.txt");
    // One pump before the scan and one for each of the five files, including the one whose target
    // already exists.
    EXPECT_EQ(s.pumps, 1 + 5);

    // The tree, mirrored; what is not installed is absent.
    EXPECT_EQ(m.content("C:\\Kestorin\\data\\list.dbf"), std::string(2000, 'd'));
    EXPECT_EQ(m.content("C:\\Kestorin\\help\\index.htm"), "<html>mine</html>");
    EXPECT_EQ(m.content("C:\\Kestorin\\ro\\r.txt"), "ro");
    EXPECT_TRUE(m.folder_exists("C:\\Kestorin\\FONT"));
    // The first four were never copied; the two .dat files were, and are gone because the renames
    // gave them their final names.
    for (const char* absent : {"empty.txt", ".secret", "hiddendir", "archived", "Kestorin.dat", "uninstall.dat"})
        EXPECT_EQ(m.lookup(std::string("C:\\Kestorin\\") + absent), nullptr) << absent;

    // Final names and INSTALL.CFG.
    EXPECT_EQ(m.stored_name("C:\\Kestorin\\Kestorin.exe"), "Kestorin.EXE");
    EXPECT_EQ(m.content("C:\\Kestorin\\Kestorin.EXE"), "MZ-reader");
    EXPECT_EQ(m.stored_name("C:\\Kestorin\\uninstall.exe"), "Uninstall.EXE");
    EXPECT_EQ(m.content("C:\\Kestorin\\INSTALL.CFG"),
              "Ploventra\r\n\r\nKestorin\r\nKestorin\r\n\x98\xD3\xCA\xE6\xD1\xED\xE4\r\nZeltrana Publisher\r\n");

    // System files: copied, the list too; only the existing listed library registered.
    EXPECT_EQ(m.content("C:\\WINDOWS\\System32\\kreg.dll"), "MZ-dll");
    EXPECT_EQ(m.content("C:\\WINDOWS\\System32\\SYSTEM.TXT"), "kreg.dll\r\n\r\nmissing.dll\r\n");
    EXPECT_EQ(m.registered, (std::vector<std::string>{"C:\\WINDOWS\\System32\\kreg.dll"}));

    // Fonts: copied, both keys with the listed pairs.
    EXPECT_EQ(m.content("C:\\WINDOWS\\Fonts\\nazli.ttf"), "font-1");
    EXPECT_EQ(m.content("C:\\WINDOWS\\Fonts\\titr.ttf"), "font-2");
    EXPECT_EQ(m.lookup("C:\\WINDOWS\\Fonts\\FONT.TXT"), nullptr);
    for (auto key : {kFontsKey9x, kFontsKeyNt}) {
        auto& values = m.registry[lower(std::string(key))];
        EXPECT_EQ(values.size(), 2u);
        EXPECT_EQ(values["nazli (truetype)"].second, "nazli.ttf");
        EXPECT_EQ(values["titr (truetype)"].second, "titr.ttf");
    }

    // Links: target and working folder.
    const std::string link = "link:C:\\Kestorin\\Kestorin.EXE|C:\\Kestorin";
    const std::string name = std::string(kProductTitle) + ".lnk";
    EXPECT_EQ(m.content("C:\\Users\\u\\Desktop\\" + name), link);
    EXPECT_EQ(m.content("C:\\Users\\u\\Start Menu\\Programs\\Marvoten\\" + name), link);

    // The uninstall entry: five values, in order, last of all writes.
    ASSERT_GE(m.writes.size(), 5u);
    std::vector<std::tuple<std::string, std::string, std::string>> last(m.writes.end() - 5, m.writes.end());
    const std::string key = "Software\\Microsoft\\windows\\CurrentVersion\\uninstall\\Kestorin";
    EXPECT_EQ(last, (std::vector<std::tuple<std::string, std::string, std::string>>{
                        {key, "UninstallString", "C:\\Kestorin\\Uninstall.exe"},
                        {key, "MainProgram", "C:\\Kestorin\\Kestorin.exe"},
                        {key, "DisplayName", "Kestorin"},
                        {key, "Publisher", "Vimsatro Organization"},
                        {key, "Author", "Quillmore"},
                    }));

    // The gauge and the label move before each file's copy, one pump per file.
    auto at = [&](const std::string& line) { return std::find(m.log.begin(), m.log.end(), line) - m.log.begin(); };
    EXPECT_LT(at("label File: CAB\\data\\list.dbf"), at("copy CAB\\data\\list.dbf -> C:\\Kestorin\\data\\list.dbf"));
    EXPECT_EQ(m.log[at("label File: CAB\\help\\index.htm") + 1], "pump");
    // A search that finds nothing gives the size of the log, so equality here means that no copy
    // was logged for the existing file.
    EXPECT_EQ(at("copy CAB\\help\\index.htm -> C:\\Kestorin\\help\\index.htm"), static_cast<long>(m.log.size()));

    // A second request is ignored.
    const auto writes = m.writes.size();
    seq.next_click();
    EXPECT_EQ(m.writes.size(), writes);
}

TEST(InstallSequence, WithoutUninstallerNoCfgButTheExecutableIsRenamed) {
    FakeMachine m;
    make_medium(m, false);
    // An older program in different letter case. Had Renames not deleted it, the rename would fail
    // and the old content would remain.
    m.put("C:\\Kestorin\\KESTORIN.EXE", "old reader");
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    seq.next_click();
    ASSERT_TRUE(seq.finished());
    EXPECT_EQ(m.content("C:\\Kestorin\\Kestorin.EXE"), "MZ-reader");  // the old one deleted first
    EXPECT_EQ(m.lookup("C:\\Kestorin\\Kestorin.dat"), nullptr);
    EXPECT_EQ(m.lookup("C:\\Kestorin\\Uninstall.EXE"), nullptr);
    EXPECT_EQ(m.lookup("C:\\Kestorin\\INSTALL.CFG"), nullptr);
    EXPECT_EQ(m.registry[lower(uninstall_key(product()))].size(), 5u);
    EXPECT_NE(m.lookup("C:\\Users\\u\\Desktop\\" + std::string(kProductTitle) + ".lnk"), nullptr);
}

TEST(InstallSequence, UnreadableFileStopsTheSequenceAtThatFile) {
    FakeMachine m;
    make_medium(m);
    m.lookup("D:\\CAB\\data\\list.dbf")->unreadable = true;
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    EXPECT_THROW(seq.next_click(), InstallError);
    EXPECT_EQ(s.state, "installing");
    EXPECT_EQ(s.file_label, "File: CAB\\data\\list.dbf");
    EXPECT_EQ(m.content("C:\\Kestorin\\Kestorin.dat"), "MZ-reader");  // copied before, stays
    EXPECT_EQ(m.lookup("C:\\Kestorin\\data\\list.dbf"), nullptr);      // created, then removed
    EXPECT_EQ(m.lookup("C:\\Kestorin\\help\\index.htm"), nullptr);     // never reached
    EXPECT_EQ(m.lookup("C:\\Kestorin\\Kestorin.EXE"), nullptr);  // no rename
    // Copying comes before fonts and the uninstall entry, so a failure in it leaves the registry
    // untouched.
    EXPECT_TRUE(m.writes.empty());
    EXPECT_TRUE(m.registered.empty());
    EXPECT_FALSE(s.ended);
    seq.next_click();  // ignored after a failed run too
    EXPECT_TRUE(m.writes.empty());
}

TEST(InstallSequence, CopyFailingPartWayLeavesNoUnfinishedFile) {
    // A later run must not find a cut-off file and take it as installed.
    FakeMachine m;
    make_medium(m);
    m.lookup("D:\\CAB\\data\\list.dbf")->breaks_midway = true;
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    EXPECT_THROW(seq.next_click(), InstallError);
    EXPECT_EQ(s.state, "installing");
    EXPECT_EQ(m.lookup("C:\\Kestorin\\data\\list.dbf"), nullptr);
    EXPECT_EQ(m.content("C:\\Kestorin\\Kestorin.dat"), "MZ-reader");  // copied before, stays

    // The second run needs a new sequence, as one object runs a single time. It keeps the files
    // that were copied before and copies the one whose unfinished target was removed.
    m.lookup("D:\\CAB\\data\\list.dbf")->breaks_midway = false;
    FakeScreen s2(m);
    InstallSequence again(m, s2, product());
    again.next_click();
    ASSERT_TRUE(again.finished());
    EXPECT_EQ(m.content("C:\\Kestorin\\data\\list.dbf"), std::string(2000, 'd'));

    // The same for a system file and a font.
    for (const char* source : {"D:\\System\\kreg.dll", "D:\\Fonts\\nazli.ttf"}) {
        FakeMachine f;
        make_medium(f);
        f.lookup(source)->breaks_midway = true;
        FakeScreen fs(f);
        InstallSequence fseq(f, fs, product());
        EXPECT_THROW(fseq.next_click(), InstallError) << source;
        // The name keeps its leading backslash, so it can be appended directly to a folder.
        const std::string name = std::string(source).substr(std::string(source).rfind('\\'));
        for (const char* folder : {"C:\\WINDOWS\\System32", "C:\\WINDOWS\\Fonts"})
            EXPECT_EQ(f.lookup(folder + name), nullptr) << folder << name;
    }
}

TEST(InstallSequence, UncreatableInstallFolderWarnsAndEnds) {
    FakeMachine m;
    make_medium(m);
    m.drives['E'] = std::make_unique<Node>();
    m.drives['E']->dir = true;
    m.read_only_drives['E'] = 1;
    // Enough for the 2041 bytes, so the run passes the space check and fails where the folder has
    // to be created.
    m.free['E'] = 1'000'000;
    FakeScreen s(m);
    s.path = "E:\\Kestorin";
    InstallSequence seq(m, s, product());
    seq.next_click();
    EXPECT_EQ(s.boxes, (std::vector<std::string>{"warning:Sorry, System Can not Create Setup Directory"}));
    EXPECT_TRUE(s.ended);
}

TEST(InstallSequence, EmptyTreeStillMakesFoldersAndRunsTheLaterSteps) {
    FakeMachine m;
    // The medium has no files and no System or Fonts folder: 0 bytes are needed, the loops have
    // nothing to do, and the shortcuts and the uninstall entry are still made.
    m.mkdirs("D:\\CAB\\data");
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    seq.next_click();
    EXPECT_EQ(s.gauge_max, 0);
    EXPECT_TRUE(m.folder_exists("C:\\Kestorin\\data"));
    EXPECT_TRUE(seq.finished());
    EXPECT_EQ(m.registry[lower(uninstall_key(product()))].size(), 5u);
}

TEST(InstallSequence, MediumWithoutSourceFolderIsRefused) {
    FakeMachine m;
    m.put("D:\\setup.exe", "MZ");
    FakeScreen s(m);
    InstallSequence seq(m, s, product());
    try {
        seq.next_click();
        FAIL() << "no error";
    } catch (const InstallError& e) {
        EXPECT_EQ(std::string(e.what()), std::string(kNoSourceFolderBefore) + "CAB" + kNoSourceFolderAfter);
    }
    EXPECT_FALSE(m.folder_exists("C:\\Kestorin"));
}

// The error that a run over a spoiled medium ends with; "" when it finished.
std::string run_error(FakeMachine& m, FakeScreen& s, const Product& p) {
    InstallSequence seq(m, s, p);
    try {
        seq.next_click();
    } catch (const InstallError& e) {
        return e.what();
    }
    // Tells a run that ended early without an exception from one that finished. Exceptions of
    // other types are not caught here and reach the test framework.
    return seq.finished() ? "" : "<not finished>";
}

TEST(InstallSequence, RefusesAFolderItCannotSearchOrANameItCannotHoldBeforeAnythingIsWritten) {
    // Exactly 259 characters: 7 for the source folder with its backslash, then 120, 1, 120, 1 and
    // 10. A path of that length still fits, but the four of "\*.*" for the search do not, so the
    // error must speak of the length and not of an unreadable folder.
    const std::string deep = "D:\\CAB\\" + std::string(120, 'a') + "\\" + std::string(120, 'b') + "\\" + std::string(10, 'c');
    struct Case {
        const char* what;
        std::function<void(FakeMachine&)> spoil;
        std::string message;
    } cases[] = {
        {"a folder whose search fails", [](FakeMachine& m) { m.lookup("D:\\CAB\\help")->unsearchable = true; },
         std::string(kFolderUnreadableBefore) + "CAB\\help" + kFolderUnreadableAfter},
        {"the source folder's search fails", [](FakeMachine& m) { m.lookup("D:\\CAB")->unsearchable = true; },
         std::string(kFolderUnreadableBefore) + "CAB" + kFolderUnreadableAfter},
        {"a search that fails where the path passes the limit",
         [&](FakeMachine& m) { m.mkdirs(deep)->unsearchable = true; },
         std::string(kSourcePathTooLongBefore) + deep + kSourcePathTooLongAfter},
        {"a file name with a character the code page cannot hold",
         [](FakeMachine& m) { m.put("D:\\CAB\\help\\??.txt", "chinese"); },
         std::string(kNameNotInCodePageBefore) + "help\\??.txt" + kNameNotInCodePageAfter},
        {"a folder name the same way", [](FakeMachine& m) { m.mkdirs("D:\\CAB\\?zbek"); },
         std::string(kNameNotInCodePageBefore) + "?zbek" + kNameNotInCodePageAfter},
        // What is never installed is never refused.
        {"such names on an empty file and a hidden one",
         [](FakeMachine& m) {
             // Both names hold '?', but the scan drops hidden entries and empty files before it
             // looks at the name. Moving the name check forward would refuse this medium.
             m.put("D:\\CAB\\??.txt", "");
             m.put("D:\\CAB\\?.txt", "hidden", kAttrArchive | kAttrHidden);
         },
         ""},
    };
    for (const Case& c : cases) {
        FakeMachine m;
        make_medium(m);
        // Spoiled after the medium is built, since several cases look up nodes that must already
        // exist.
        c.spoil(m);
        FakeScreen s(m);
        EXPECT_EQ(run_error(m, s, product()), c.message) << c.what;
        // An empty message stands for a run that finishes; the checks below describe a refused one
        // and would not hold.
        if (c.message.empty()) continue;
        EXPECT_FALSE(m.folder_exists("C:\\Kestorin")) << c.what;
        EXPECT_TRUE(m.writes.empty()) << c.what;
        EXPECT_EQ(s.state, "choosing") << c.what;
        EXPECT_EQ(m.cwd, "D:") << c.what;
    }
}

TEST(InstallSequence, PathsPastTheSystemLimitAreRefusedBeforeAnythingIsWritten) {
    // A medium folder of `medium` characters holding CAB\<file>; an install
    // folder of `install` characters.
    struct Case {
        const char* what;
        std::size_t medium, install;
        std::string file;
        bool source_refused, target_refused;
    } cases[] = {
        {"medium file at the limit", 232, 11, "x\\" + std::string(20, 'n'), false, false},
        {"medium file one past it", 233, 11, "x\\" + std::string(20, 'n'), true, false},
        {"installed file at the limit", 11, 236, "x\\" + std::string(20, 'n'), false, false},
        {"installed file one past it", 11, 237, "x\\" + std::string(20, 'n'), false, true},
        {"installed folder one past its limit", 11, 238, std::string(9, 'y') + "\\f", false, true},
        {"installed folder at its limit", 11, 237, std::string(9, 'y') + "\\f", false, false},
    };
    for (const Case& c : cases) {
        FakeMachine m;
        // Three characters are already taken by the drive, colon and backslash.
        const std::string medium = "D:\\" + std::string(c.medium - 3, 'm');
        const std::string install = "C:\\" + std::string(c.install - 3, 'k');
        m.put(medium + "\\CAB\\" + c.file, "content");
        Product p;
        p.StartDir = medium;
        FakeScreen s(m);
        s.path = install;
        // The top folder of the file. Folders are checked before files, so where the folder alone
        // passes its limit the message names the folder and not the file in it.
        const std::string folder = c.file.substr(0, c.file.find('\\'));
        std::string want;
        if (c.source_refused)
            want = std::string(kSourcePathTooLongBefore) + medium + "\\CAB\\" + c.file + kSourcePathTooLongAfter;
        else if (c.target_refused)
            want = std::string(kTargetPathTooLongBefore) + install + "\\" +
                   (install.size() + 1 + folder.size() > kMaxFolderChars ? folder : c.file) + kTargetPathTooLongAfter;
        EXPECT_EQ(run_error(m, s, p), want) << c.what;
        if (want.empty()) continue;
        EXPECT_FALSE(m.folder_exists(install)) << c.what;
        EXPECT_EQ(s.state, "choosing") << c.what;
    }
}

TEST(InstallSequence, UnknownStartFolderIsRefusedBeforeTheMediumIsTouched) {
    FakeMachine m;
    make_medium(m);
    m.set_current_folder("C:\\WINDOWS");  // where a folder chooser may have left it
    // Drops the line of the folder change above, so that what remains comes from the run alone.
    m.log.clear();
    FakeScreen s(m);
    Product p;  // no start folder: its path did not fit
    EXPECT_EQ(run_error(m, s, p), kStartFolderTooLong);
    // The pump comes before the start folder is checked. With no "cd" line after it, the current
    // folder was never changed.
    EXPECT_EQ(m.log, (std::vector<std::string>{"pump"}));
    EXPECT_FALSE(m.folder_exists("C:\\Kestorin"));
}

TEST(InstallSequence, FinishPictureByMajorVersion) {
    // The major version is the lowest byte: 0x0105 gives 5 and the second picture, 0x0006 and
    // 0x000A give 6 and 10 and the first.
    for (auto [ver, state] : {std::pair<std::uint32_t, const char*>{0x0105, "finished:ImageToz2"},
                              {0x0006, "finished:ImageToz"}, {0x000A, "finished:ImageToz"}}) {
        FakeMachine m;
        make_medium(m);
        m.ver = ver;
        FakeScreen s(m);
        InstallSequence seq(m, s, product());
        seq.next_click();
        EXPECT_EQ(s.state, state) << ver;
    }
}

// Calls single steps without a full run. The install path is set by hand because run() would
// otherwise read it from the screen.
class Steps : public ::testing::Test {
protected:
    Steps() : s(m), seq(m, s, product()) { seq.set_install_path("C:\\Kestorin"); }
    // Must stay first: members are built in the order of declaration, and both the screen and the
    // sequence keep a reference to the machine.
    FakeMachine m;
    FakeScreen s;
    InstallSequence seq;
};

TEST_F(Steps, SystemFilesGoToSystemUpToVersion4AndReplaceWhatIsThere) {
    make_medium(m);
    // Major version 4 is the last that uses the System folder; 5 and above use System32.
    m.ver = 4;
    m.put("C:\\WINDOWS\\System\\kreg.dll", "old");
    m.put("D:\\System\\locked.dll", "new");
    // The replacement is refused, so the temporary copy is deleted and the old library stays,
    // without an exception.
    m.put("C:\\WINDOWS\\System\\locked.dll", "in use")->undeletable = true;
    // A folder reports size 0 and is skipped by that test, so nothing below it is installed.
    m.put("D:\\System\\sub\\deep.dll", "not descended");
    seq.InstallSystemFiles();
    EXPECT_EQ(m.content("C:\\WINDOWS\\System\\kreg.dll"), "MZ-dll");
    EXPECT_EQ(m.content("C:\\WINDOWS\\System\\locked.dll"), "in use");
    EXPECT_EQ(m.content("C:\\WINDOWS\\System\\SYSTEM.TXT"), "kreg.dll\r\n\r\nmissing.dll\r\n");
    EXPECT_EQ(m.lookup("C:\\WINDOWS\\System\\deep.dll"), nullptr);
    EXPECT_EQ(m.registered, (std::vector<std::string>{"C:\\WINDOWS\\System\\kreg.dll"}));
    EXPECT_EQ(m.lookup("C:\\WINDOWS\\System32\\kreg.dll"), nullptr);
}

// Files of the folder whose names begin with `start`.
std::vector<std::string> names_from(FakeMachine& m, const std::string& folder, const std::string& start) {
    // The folder must exist. The comparison is exact in letter case; rfind with position 0 tests
    // the beginning of the name alone.
    std::vector<std::string> out;
    for (auto& k : m.lookup(folder)->kids)
        if (k->name.rfind(start, 0) == 0) out.push_back(k->name);
    return out;
}

TEST_F(Steps, SystemFileIsReplacedOnlyByAWholeCopyOfTheMediumsFile) {
    const std::string target = "C:\\WINDOWS\\System32\\kreg.dll";
    struct Case {
        const char* what;
        std::function<void(FakeMachine&)> spoil;
        bool fails;
        const char* left;
    } cases[] = {
        {"replaced", [](FakeMachine&) {}, false, "MZ-dll"},
        {"the medium's copy cannot be opened", [](FakeMachine& f) { f.lookup("D:\\System\\kreg.dll")->unreadable = true; },
         true, "old"},
        {"the medium's copy breaks off",
         [](FakeMachine& f) { f.lookup("D:\\System\\kreg.dll")->breaks_midway = true; }, true, "old"},
        {"the target resists", [&](FakeMachine& f) { f.lookup(target)->undeletable = true; }, false, "old"},
    };
    for (const Case& c : cases) {
        FakeMachine f;
        make_medium(f);
        f.put(target, "old");
        // The first temporary name is refused, so the copy goes to ~kst2.tmp. In every case that
        // file must be gone afterwards, moved into place or deleted, while this one keeps its
        // content.
        f.put("C:\\WINDOWS\\System32\\~kst1.tmp", "someone else's");  // a temporary name that is taken
        c.spoil(f);
        FakeScreen fs(f);
        InstallSequence fseq(f, fs, product());
        fseq.set_install_path("C:\\Kestorin");
        if (c.fails) EXPECT_THROW(fseq.InstallSystemFiles(), InstallError) << c.what;
        else EXPECT_NO_THROW(fseq.InstallSystemFiles()) << c.what;
        // Where the copy fails, the exception comes before the replacement is tried, so the old
        // library is whole.
        EXPECT_EQ(f.content(target), c.left) << c.what;
        EXPECT_EQ(names_from(f, "C:\\WINDOWS\\System32", "~kst"), (std::vector<std::string>{"~kst1.tmp"})) << c.what;
        EXPECT_EQ(f.content("C:\\WINDOWS\\System32\\~kst1.tmp"), "someone else's") << c.what;
        EXPECT_TRUE(fs.boxes.empty()) << c.what;
    }
}

TEST_F(Steps, NoSystemOrFontsFolderDoesNothing) {
    m.put("D:\\CAB\\x", "x");
    seq.InstallSystemFiles();
    seq.InstallFonts();
    EXPECT_TRUE(m.writes.empty());
    EXPECT_TRUE(m.registered.empty());
}

TEST_F(Steps, FontsWithoutListUseTheirOwnNamesAndTargetPaths) {
    m.put("D:\\Fonts\\X.TTF", "x");
    m.put("C:\\WINDOWS\\Fonts\\Y.TTF", "already there");
    // The registry values are written for this font as well; only the copy is left out, because
    // the target exists.
    m.put("D:\\Fonts\\Y.TTF", "medium's");
    seq.InstallFonts();
    for (auto key : {kFontsKey9x, kFontsKeyNt}) {
        auto& v = m.registry[lower(std::string(key))];
        EXPECT_EQ(v["x.ttf"], (std::pair<std::string, std::string>{"X.TTF", "C:\\WINDOWS\\Fonts\\X.TTF"}));
        EXPECT_EQ(v["y.ttf"], (std::pair<std::string, std::string>{"Y.TTF", "C:\\WINDOWS\\Fonts\\Y.TTF"}));
    }
    EXPECT_EQ(m.content("C:\\WINDOWS\\Fonts\\X.TTF"), "x");
    EXPECT_EQ(m.content("C:\\WINDOWS\\Fonts\\Y.TTF"), "already there");
    // Both keys written before the copy.
    auto at = [&](const std::string& l) { return std::find(m.log.begin(), m.log.end(), l) - m.log.begin(); };
    const auto copy = at("copy Fonts\\X.TTF -> C:\\WINDOWS\\Fonts\\X.TTF");
    // First makes sure that the copy was logged at all. Without it, a missing copy would give the
    // log's size and the two comparisons below could pass for nothing.
    EXPECT_LT(copy, static_cast<long>(m.log.size()));
    EXPECT_LT(at("reg " + std::string(kFontsKey9x) + " X.TTF"), copy);
    EXPECT_LT(at("reg " + std::string(kFontsKeyNt) + " X.TTF"), copy);
}

TEST_F(Steps, FontListPairsByCountWhateverTheFolderOrder) {
    make_medium(m);
    // FONT.TXT now comes first and is not counted. titr.ttf is font 1 and takes the pair of
    // nazli.ttf, and nazli.ttf takes the other, so the same two values result.
    m.reverse_listing = true;
    seq.InstallFonts();
    for (auto key : {kFontsKey9x, kFontsKeyNt}) {
        auto& v = m.registry[lower(std::string(key))];
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(v["nazli (truetype)"].second, "nazli.ttf");
        EXPECT_EQ(v["titr (truetype)"].second, "titr.ttf");
    }
}

TEST_F(Steps, DifferentlyCasedListIsReadButCountsAsAFontFile) {
    // The lookup of the list ignores case and finds this file, but the loop leaves out the exact
    // name FONT.TXT alone.
    m.put("D:\\Fonts\\font.txt", "nazli.ttf\r\nNazli (TrueType)\r\n");
    m.put("D:\\Fonts\\nazli.ttf", "font-1");
    seq.InstallFonts();
    auto& v = m.registry[lower(std::string(kFontsKeyNt))];
    // font.txt is met first: it takes pair 1; nazli.ttf, past the list, its own name.
    EXPECT_EQ(v["nazli (truetype)"], (std::pair<std::string, std::string>{"Nazli (TrueType)", "nazli.ttf"}));
    EXPECT_EQ(v["nazli.ttf"], (std::pair<std::string, std::string>{"nazli.ttf", "C:\\WINDOWS\\Fonts\\nazli.ttf"}));
    EXPECT_EQ(m.content("C:\\WINDOWS\\Fonts\\font.txt"), "nazli.ttf\r\nNazli (TrueType)\r\n");
}

TEST(FontPairs, LinesPairUpAndAnOddLastLineHasNoName) {
    EXPECT_TRUE(pair_font_lines({}).empty());
    auto p = pair_font_lines({"a.ttf", "A", "b.ttf"});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].data, "b.ttf");
    EXPECT_EQ(p[1].value_name, "");
    // The second pair has no value name, so the font is entered under its own file name and target
    // path.
    EXPECT_EQ(font_value(&p, 2, "b.ttf", "C:\\W\\Fonts\\b.ttf"),
              (std::pair<std::string, std::string>{"b.ttf", "C:\\W\\Fonts\\b.ttf"}));
    // Position decides, not the name: z.ttf as font 1 receives the data of the first pair.
    EXPECT_EQ(font_value(&p, 1, "z.ttf", "t"), (std::pair<std::string, std::string>{"A", "a.ttf"}));
}

TEST_F(Steps, RegistryFailureNamesTheValueAndStopsTheFonts) {
    make_medium(m);
    // The other fonts key is written first and succeeds; the failure comes at the second write for
    // the first font, before its copy.
    m.locked_keys[lower(std::string(kFontsKeyNt))] = 1;
    try {
        seq.InstallFonts();
        FAIL();
    } catch (const InstallError& e) {
        EXPECT_NE(std::string(e.what()).find("Nazli (TrueType)"), std::string::npos);
    }
    EXPECT_EQ(m.lookup("C:\\WINDOWS\\Fonts\\nazli.ttf"), nullptr);
}

TEST_F(Steps, ShellFolderErrorStillLeavesACompleteUninstallEntry) {
    // The desktop link is saved before the start menu is asked for, so it exists. The exception is
    // held back until the five values are written and then thrown again.
    m.bad_shell_folder = "Start Menu";
    EXPECT_THROW(seq.CreateShortcuts(), InstallError);
    EXPECT_EQ(m.registry[lower(uninstall_key(product()))].size(), 5u);
    EXPECT_NE(m.lookup("C:\\Users\\u\\Desktop\\" + std::string(kProductTitle) + ".lnk"), nullptr);
}

TEST_F(Steps, NoShellLinkObjectMeansNoEntry) {
    // The link object is made before the guarded part, so this failure leaves the method at once
    // and no uninstall values are written.
    m.no_shell_link = true;
    EXPECT_THROW(seq.CreateShortcuts(), InstallError);
    EXPECT_TRUE(m.writes.empty());
}

TEST_F(Steps, LinksReplaceEarlierOnesAndAnExistingGroupIsUsed) {
    m.mkdirs("C:\\Users\\u\\Start Menu\\Programs\\Marvoten");
    const std::string link = "C:\\Users\\u\\Start Menu\\Programs\\Marvoten\\" + std::string(kProductTitle) + ".lnk";
    // Saving goes over an existing link of the same name, unlike the file copies, which leave an
    // existing target alone.
    m.put(link, "old link");
    m.shell_folders.erase("Desktop");  // missing: no desktop link
    seq.CreateShortcuts();
    EXPECT_EQ(m.content(link), "link:C:\\Kestorin\\Kestorin.EXE|C:\\Kestorin");
    EXPECT_EQ(m.registry[lower(uninstall_key(product()))].size(), 5u);
}

TEST(Product, DefaultInstallPathOnTheWindowsDrive) {
    // The drive comes from the Windows folder that is passed in; the rest of that folder's path
    // plays no part in the result.
    EXPECT_EQ(default_install_path("D:\\WINNT"), "D:\\Kestorin");
    EXPECT_EQ(default_install_path("C:\\windows"), "C:\\Kestorin");
}

}  // namespace
}  // namespace icore
