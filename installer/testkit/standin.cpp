// Stand-in for a program of the install tree (the reader Kestorin.EXE or the
// uninstaller Uninstall.EXE): it records that it was started, with its
// working folder, under HKEY_CURRENT_USER\Software\Kestorin Test\<name>,
// and exits 0.
#include <windows.h>

#include <cstring>

namespace {

void Put(HKEY key, const char* name, const char* data) {
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data), static_cast<DWORD>(std::strlen(data) + 1));
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char cwd[MAX_PATH + 1] = {}, self[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(sizeof cwd, cwd);
    GetModuleFileNameA(nullptr, self, sizeof self);
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kestorin Test\\" STANDIN_NAME, 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return 1;
    Put(key, "StartedIn", cwd);
    Put(key, "Program", self);
    RegCloseKey(key);
    return 0;
}
