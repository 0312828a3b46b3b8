#pragma once
// The install sequence's machine on Win32: files, registry, shell links and
// self-registration through the ANSI calls, texts in the ANSI code page.
#include "core/install_host.h"

namespace setup {

class Win32InstallHost : public icore::InstallHost {
public:
    void set_current_folder(const std::string& path) override;
    bool folder_exists(const std::string& path) override;
    bool file_exists(const std::string& path) override;
    std::optional<std::vector<icore::FoundEntry>> list_folder(const std::string& prefix) override;
    bool create_folders(const std::string& path) override;
    void create_folder(const std::string& path) override;
    bool copy_file(const std::string& source, const std::string& target) override;
    void delete_file(const std::string& path) override;
    bool replace_file(const std::string& from, const std::string& to) override;
    void rename_file(const std::string& from, const std::string& to) override;
    std::vector<std::string> read_lines(const std::string& path) override;
    void write_file(const std::string& path, const std::string& bytes) override;
    std::int64_t free_bytes(char drive_letter) override;
    std::string windows_folder() override;
    std::uint32_t version() override;
    bool register_server(const std::string& path) override;
    void write_machine_string(const std::string& key, const std::string& name, const std::string& data) override;
    std::string shell_folder(const std::string& name) override;
    std::unique_ptr<icore::ShellLink> make_shell_link(const std::string& target, const std::string& work_dir) override;
};

// The current folder (ANSI); empty when its path does not fit MAX_PATH.
std::string CurrentFolder();

}  // namespace setup
