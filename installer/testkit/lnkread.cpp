// lnkread FOLDER: for each .lnk file of the folder prints, in UTF-8, one
// line "name<TAB>target<TAB>working folder" as the shell link object reads
// them back. Exits 1 when COM or the shell link object is not available.
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n > 0 ? n : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    s.resize(static_cast<size_t>(n > 0 ? n - 1 : 0));
    return s;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    if (FAILED(CoInitialize(nullptr))) return 1;
    std::wstring folder = argv[1];
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((folder + L"\\*.lnk").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return 0;
    do {
        IShellLinkW* link = nullptr;
        if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    reinterpret_cast<void**>(&link))))
            return 1;
        IPersistFile* file = nullptr;
        link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
        wchar_t target[MAX_PATH] = {}, work[MAX_PATH] = {};
        if (file && SUCCEEDED(file->Load((folder + L"\\" + fd.cFileName).c_str(), STGM_READ))) {
            link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
            link->GetWorkingDirectory(work, MAX_PATH);
        }
        std::printf("%s\t%s\t%s\n", Utf8(fd.cFileName).c_str(), Utf8(target).c_str(), Utf8(work).c_str());
        if (file) file->Release();
        link->Release();
    } while (FindNextFileW(h, &fd));
    FindClose(h);
    return 0;
}
