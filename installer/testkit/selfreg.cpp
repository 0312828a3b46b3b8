// A library that registers itself: DllRegisterServer records the library's
// path under HKEY_CURRENT_USER\Software\Kestorin Test\SelfReg.
#include <windows.h>

namespace {
HMODULE self_module = nullptr;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE inst, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) self_module = inst;
    return TRUE;
}

extern "C" HRESULT WINAPI DllRegisterServer() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(self_module, path, sizeof path);
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kestorin Test\\SelfReg", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return E_FAIL;
    RegSetValueExA(key, "Registered", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), lstrlenA(path) + 1);
    RegCloseKey(key);
    return S_OK;
}
