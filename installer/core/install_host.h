#pragma once
// What the install sequence needs of the machine: the file system, the
// registry, the shell, system libraries and the install-path screen. The
// Win32 host implements it with the real calls; the unit tests with an
// in-memory machine. Paths are Windows paths ('\' separated), relative to the
// current folder unless absolute; names compare without regard to case.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace icore {

// A failure that leaves the handler: shown in the default error box.
class InstallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// File attribute bits as the file search reports them.
enum : std::uint32_t {
    kAttrReadOnly = 0x01,
    kAttrHidden = 0x02,
    kAttrSystem = 0x04,
    kAttrVolume = 0x08,
    kAttrDirectory = 0x10,
    kAttrArchive = 0x20,
};

struct FoundEntry {
    std::string name;
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;  // the full size the search reports
};

// A shell link object with its target and working folder already set.
class ShellLink {
public:
    virtual ~ShellLink() = default;
    // Saves the link; a failure is not reported.
    virtual void save(const std::string& link_path) = 0;
};

class InstallHost {
public:
    virtual ~InstallHost() = default;

    // --- files
    virtual void set_current_folder(const std::string& path) = 0;  // failure not reported
    virtual bool folder_exists(const std::string& path) = 0;
    virtual bool file_exists(const std::string& path) = 0;  // a file, not a folder
    // The file search for prefix + "*.*" (prefix empty or ending in '\'):
    // every entry, hidden and system ones too, "." and ".." where the file
    // system reports them, in the file system's order. Nothing when the
    // search cannot be made (a missing folder, no access, a path too long),
    // so that a failed search is not taken for an empty folder.
    virtual std::optional<std::vector<FoundEntry>> list_folder(const std::string& prefix) = 0;
    // Creates the folder with every missing parent; true when it exists after.
    virtual bool create_folders(const std::string& path) = 0;
    // Creates one folder (its parent must exist); the result is not reported.
    virtual void create_folder(const std::string& path) = 0;
    // CopyOneFile: the whole content into a newly created file. The target is
    // created only where no file of its name exists (the test and the
    // creation are one step); false, with nothing touched and the source not
    // opened, when one does. Throws InstallError when the target cannot be
    // created or the source cannot be opened or read.
    virtual bool copy_file(const std::string& source, const std::string& target) = 0;
    virtual void delete_file(const std::string& path) = 0;                            // not reported
    // Puts the file `from` in the place of the existing file `to`, in one
    // step; false, with both left as they were, when `to` resists (in use,
    // protected).
    virtual bool replace_file(const std::string& from, const std::string& to) = 0;
    virtual void rename_file(const std::string& from, const std::string& to) = 0;     // not reported
    // The lines of a text file (CR LF or LF ends a line; a last line ending
    // adds no empty line); throws InstallError when it cannot be read.
    virtual std::vector<std::string> read_lines(const std::string& path) = 0;
    virtual void write_file(const std::string& path, const std::string& bytes) = 0;  // not reported
    // Free bytes available to the user on drive letter:\, -1 when the query fails.
    virtual std::int64_t free_bytes(char drive_letter) = 0;

    // --- system
    virtual std::string windows_folder() = 0;
    virtual std::uint32_t version() = 0;  // GetVersion: the lowest byte is the major version
    // RegisterServerFile: load, call DllRegisterServer, free; false when not done.
    virtual bool register_server(const std::string& path) = 0;

    // --- registry
    // Opens (creating) the HKEY_LOCAL_MACHINE key and writes one REG_SZ value;
    // throws InstallError naming the value when it cannot be written.
    virtual void write_machine_string(const std::string& key, const std::string& name, const std::string& data) = 0;
    // A value of HKCU\<Explorer>\Shell Folders: empty when missing; throws
    // InstallError when it exists with a type other than text.
    virtual std::string shell_folder(const std::string& name) = 0;

    // --- shell
    // A ShellLink with the given target and working folder; throws
    // InstallError when the object or its interfaces cannot be had.
    virtual std::unique_ptr<ShellLink> make_shell_link(const std::string& target, const std::string& work_dir) = 0;
};

// The install-path screen as the sequence drives it.
class InstallScreen {
public:
    virtual ~InstallScreen() = default;
    virtual std::string path_text() = 0;          // the caption of `path`
    virtual void pump_messages() = 0;             // lets the message loop run once
    virtual void hide_choosing_controls() = 0;    // Next, cancel, change
    virtual void show_progress(std::int32_t gauge_max, const std::string& wait_caption) = 0;  // wait + Gauge1
    virtual void set_progress(std::int32_t position, const std::string& file_label) = 0;
    // Hides the progress controls, shows ImageToz (major version 6 or more)
    // or ImageToz2, then OkExit.
    virtual void show_finish(bool vista_or_later) = 0;
    virtual void information_box(const std::string& text) = 0;  // modal, "Information"
    virtual void warning_box(const std::string& text) = 0;      // modal, "Warning"
    // Ends the installer (exit code 0). A test screen may return: the
    // sequence then ends at once.
    virtual void end_installer() = 0;
};

}  // namespace icore
