#include "install_host_win.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <vector>

#include "core/product.h"

namespace setup {

namespace {

// The system's text for an error code, without the trailing line break.
std::string SystemMessage(DWORD code) {
    char* buf = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<LPSTR>(&buf), 0, nullptr);
    std::string text = n && buf ? std::string(buf, n) : "System error " + std::to_string(code);
    if (buf) LocalFree(buf);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    const DWORD code = GetLastError();
    throw icore::InstallError(what + " \"" + path + "\". " + SystemMessage(code) + ".");
}

// Closes a handle when it leaves scope.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    void close() {
        if (ok()) CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE h_;
};

class RegKey {
public:
    RegKey() = default;
    ~RegKey() {
        if (k_) RegCloseKey(k_);
    }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    HKEY* out() { return &k_; }
    HKEY get() const { return k_; }

private:
    HKEY k_ = nullptr;
};

class Win32ShellLink : public icore::ShellLink {
public:
    Win32ShellLink(IShellLinkA* link, IPersistFile* file) : link_(link), file_(file) {}
    ~Win32ShellLink() override {
        file_->Release();
        link_->Release();
    }
    Win32ShellLink(const Win32ShellLink&) = delete;
    Win32ShellLink& operator=(const Win32ShellLink&) = delete;
    void save(const std::string& path) override {
        // The path goes to the shell as UTF-16, through the ANSI code page.
        int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
        std::wstring wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), n);
        file_->Save(wide.c_str(), FALSE);  // a link that cannot be saved is simply missing
    }

private:
    IShellLinkA* link_;
    IPersistFile* file_;
};

// The copy buffer: a file up to this size is copied with one read and one
// write; larger ones in pieces of it.
constexpr DWORD kCopyBuffer = 256u << 10;

}  // namespace

std::string CurrentFolder() {
    char buf[MAX_PATH + 1] = {};
    DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
    return std::string(buf, n < sizeof buf ? n : 0);
}

void Win32InstallHost::set_current_folder(const std::string& path) { SetCurrentDirectoryA(path.c_str()); }

bool Win32InstallHost::folder_exists(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32InstallHost::file_exists(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::vector<icore::FoundEntry>> Win32InstallHost::list_folder(const std::string& prefix) {
    std::vector<icore::FoundEntry> out;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((prefix + "*.*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) {
        // Only "nothing matches" is an empty folder (a drive's root has no
        // "." entries); any other answer is a search that was not made.
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_NO_MORE_FILES) return out;
        return std::nullopt;
    }
    do {
        out.push_back({fd.cFileName, fd.dwFileAttributes,
                       (static_cast<std::uint64_t>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow});
    } while (FindNextFileA(h, &fd));
    const DWORD code = GetLastError();
    FindClose(h);
    if (code != ERROR_NO_MORE_FILES) return std::nullopt;
    return out;
}

bool Win32InstallHost::create_folders(const std::string& path) {
    std::string p = path;
    while (p.size() > 3 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
    if (p.empty()) return false;
    // The creation first: a folder of the tree is new in the common case,
    // and each look at the disk costs a lookup of the name under Wine.
    if (CreateDirectoryA(p.c_str(), nullptr)) return true;
    if (GetLastError() == ERROR_PATH_NOT_FOUND) {
        const auto cut = p.find_last_of("\\/");
        if (cut != std::string::npos && cut > 0) {
            std::string parent = p.substr(0, cut);
            if (parent.size() == 2 && parent[1] == ':') parent += '\\';
            if (parent != p && create_folders(parent) && CreateDirectoryA(p.c_str(), nullptr)) return true;
        }
    }
    return folder_exists(p);
}

void Win32InstallHost::create_folder(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }

bool Win32InstallHost::copy_file(const std::string& source, const std::string& target) {
    static std::vector<char> buffer(kCopyBuffer);
    // The target first, created only when its name is free: this is the
    // existence test as well, one lookup of the name instead of two. The
    // source of a file that is already there is never opened.
    Handle out(CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.ok()) {
        const DWORD code = GetLastError();
        if (file_exists(target)) return false;
        SetLastError(code);
        Fail("Cannot create file", target);
    }
    // No shared access on the source while it is copied.
    Handle in(CreateFileA(source.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!in.ok()) Fail("Cannot open file", source);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(in.get(), &size)) Fail("Cannot read file", source);
    long long left = size.QuadPart;
    while (left > 0) {
        const DWORD want = left < static_cast<long long>(kCopyBuffer) ? static_cast<DWORD>(left) : kCopyBuffer;
        DWORD got = 0;
        if (!ReadFile(in.get(), buffer.data(), want, &got, nullptr)) Fail("Cannot read file", source);
        if (got == 0) {
            SetLastError(ERROR_HANDLE_EOF);
            Fail("Cannot read file", source);
        }
        DWORD put = 0;
        if (!WriteFile(out.get(), buffer.data(), got, &put, nullptr) || put != got) Fail("Cannot write file", target);
        left -= got;
    }
    out.close();  // the target first, then the source
    in.close();
    return true;
}

void Win32InstallHost::delete_file(const std::string& path) { DeleteFileA(path.c_str()); }

bool Win32InstallHost::replace_file(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

void Win32InstallHost::rename_file(const std::string& from, const std::string& to) {
    MoveFileA(from.c_str(), to.c_str());
}

std::vector<std::string> Win32InstallHost::read_lines(const std::string& path) {
    Handle in(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!in.ok()) Fail("Cannot open file", path);
    std::string bytes;
    char buf[4096];
    DWORD got = 0;
    for (;;) {
        if (!ReadFile(in.get(), buf, sizeof buf, &got, nullptr)) Fail("Cannot read file", path);
        if (got == 0) break;
        bytes.append(buf, got);
    }
    std::vector<std::string> lines;
    std::string cur;
    bool pending = false;
    for (char c : bytes) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
            pending = false;
        } else {
            cur += c;
            pending = true;
        }
    }
    if (pending) {
        if (!cur.empty() && cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

void Win32InstallHost::write_file(const std::string& path, const std::string& bytes) {
    Handle out(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.ok()) return;
    DWORD put = 0;
    WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
}

std::int64_t Win32InstallHost::free_bytes(char drive_letter) {
    const char root[4] = {drive_letter, ':', '\\', '\0'};
    ULARGE_INTEGER avail{}, total{}, free{};
    if (!drive_letter || !GetDiskFreeSpaceExA(root, &avail, &total, &free)) return -1;
    return static_cast<std::int64_t>(avail.QuadPart);
}

std::string Win32InstallHost::windows_folder() {
    char buf[260] = {};
    UINT n = GetWindowsDirectoryA(buf, sizeof buf);
    return std::string(buf, n < sizeof buf ? n : 0);
}

std::uint32_t Win32InstallHost::version() { return static_cast<std::uint32_t>(GetVersion()); }

bool Win32InstallHost::register_server(const std::string& path) {
    if (!file_exists(path)) return false;
    HMODULE lib = LoadLibraryA(path.c_str());
    if (!lib) return false;
    using Register = HRESULT(WINAPI*)();
    auto fn = reinterpret_cast<Register>(reinterpret_cast<void*>(GetProcAddress(lib, "DllRegisterServer")));
    if (!fn) {
        FreeLibrary(lib);
        return false;
    }
    fn();  // its result code is not looked at
    FreeLibrary(lib);
    return true;
}

void Win32InstallHost::write_machine_string(const std::string& key, const std::string& name, const std::string& data) {
    RegKey k;
    LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, k.out(), nullptr);
    if (rc == ERROR_SUCCESS)
        rc = RegSetValueExA(k.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>(data.size() + 1));
    if (rc != ERROR_SUCCESS) throw icore::InstallError("Failed to set data for '" + name + "'");
}

std::string Win32InstallHost::shell_folder(const std::string& name) {
    RegKey explorer;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, std::string(icore::kExplorerKey).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, explorer.out(), nullptr) != ERROR_SUCCESS)
        return {};
    RegKey folders;
    if (RegOpenKeyExA(explorer.get(), "Shell Folders", 0, KEY_READ, folders.out()) != ERROR_SUCCESS) return {};
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(folders.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) throw icore::InstallError("Invalid data type for '" + name + "'");
    std::string value(size + 1, '\0');
    if (RegQueryValueExA(folders.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    value.resize(size);
    while (!value.empty() && value.back() == '\0') value.pop_back();
    return value;
}

std::unique_ptr<icore::ShellLink> Win32InstallHost::make_shell_link(const std::string& target,
                                                                    const std::string& work_dir) {
    IShellLinkA* link = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(&link));
    if (hr == CO_E_NOTINITIALIZED) {
        CoInitialize(nullptr);
        hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link));
    }
    if (FAILED(hr) || !link) throw icore::InstallError("Cannot create the shell link object.");
    IPersistFile* file = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) || !file) {
        link->Release();
        throw icore::InstallError("The shell link object has no IPersistFile interface.");
    }
    link->SetPath(target.c_str());
    link->SetWorkingDirectory(work_dir.c_str());
    return std::make_unique<Win32ShellLink>(link, file);
}

}  // namespace setup
