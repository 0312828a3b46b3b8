// copy_anchor SOURCE TARGET: the least a Windows program does to copy a tree
// under Wine, as the yardstick of the installer's copy. One walk of SOURCE
// (relative to the current folder) with FindFirstFileA, CreateDirectoryA per
// folder and CopyFileA per file into TARGET, each as a new file only (a
// target that exists fails the copy, as the install's own copy means: no
// overwrite, so no look-up of an old file first). It passes over what the
// install sequence passes over (hidden and system entries, files of size 0),
// so the two end with the same tree. Prints `files: N` and `seconds: S` (the walk
// and copy, timed inside the process like install_drive's figure).
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

long g_files = 0;

bool CopyTree(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((from + "\\*.*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == ".." || (fd.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ok = CopyTree(from + "\\" + name, to + "\\" + name) && ok;
        } else if (fd.nFileSizeLow || fd.nFileSizeHigh) {
            if (CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), TRUE)) {
                ++g_files;
            } else {
                std::printf("error: %s\\%s: %lu\n", from.c_str(), name.c_str(), GetLastError());
                ok = false;
            }
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return ok;
}

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: copy_anchor SOURCE TARGET\n");
        return 2;
    }
    const double t0 = Now();
    const bool ok = CopyTree(argv[1], argv[2]);
    const double t1 = Now();
    std::printf("files: %ld\nseconds: %.3f\n", g_files, t1 - t0);
    return ok ? 0 : 3;
}
