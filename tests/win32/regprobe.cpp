// Writes a registry value under HKLM and reads it back: proves the MinGW
// tree and the Wine prefix together. Prints "ok <value>" and exits 0.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const char* value = argc > 1 ? argv[1] : "Kestorin";
    HKEY key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\KestorinProbe", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        std::printf("create failed\n");
        return 2;
    }
    if (RegSetValueExA(key, "Probe", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(std::strlen(value) + 1)) != ERROR_SUCCESS) {
        std::printf("write failed\n");
        return 3;
    }
    char buf[256] = {};
    DWORD size = sizeof buf, type = 0;
    LONG rc = RegQueryValueExA(key, "Probe", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_SZ) {
        std::printf("read failed\n");
        return 4;
    }
    std::printf("ok %s\n", buf);
    return std::strcmp(buf, value) == 0 ? 0 : 5;
}
