#pragma once
// The Windows calls of the OS layer, reached through one table so that the
// tests can watch them; api() holds the system's own functions unless a test
// has put others in.
#include <windows.h>

namespace kos::win {

struct Api {
    BOOL(WINAPI* EnumDisplaySettingsA)(LPCSTR, DWORD, DEVMODEA*);
    LONG(WINAPI* ChangeDisplaySettingsA)(DEVMODEA*, DWORD);
    int(WINAPI* GetSystemMetrics)(int);
    DWORD(WINAPI* GetVersion)();
    HKL(WINAPI* ActivateKeyboardLayout)(HKL, UINT);
    HKL(WINAPI* LoadKeyboardLayoutA)(LPCSTR, UINT);
    BOOL(WINAPI* ShowWindow)(HWND, int);
    HWND(WINAPI* GetActiveWindow)();
    HWND(WINAPI* GetWindow)(HWND, UINT);
    int(WINAPI* GetWindowTextLengthA)(HWND);
    BOOL(WINAPI* IsWindow)(HWND);
    BOOL(WINAPI* IsWindowVisible)(HWND);
    BOOL(WINAPI* CloseWindow)(HWND);
};

Api& api();
// The system's functions.
Api system_api();

}  // namespace kos::win
