// install_drive INSTALLPATH [--quiet]: runs the install sequence of setup.exe
// from the current folder (a medium's root) into INSTALLPATH without the
// screens, for the tests and the copy benchmark. Prints the screen's changes
// (with --quiet only the end state and the time), shows a failure in the
// default error box like setup.exe, and exits 0 when the sequence finished,
// 3 when a failure stopped it.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <string>

#include "app.h"
#include "core/product.h"
#include "sequence.h"

namespace {

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Loads what the shell-link step needs before the clock starts, as
// setup.exe has it loaded by the time its screens are up.
void WarmUpShell() {
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link))))
        link->Release();
}

const char* Name(setup::Form3Control c) {
    using C = setup::Form3Control;
    switch (c) {
        case C::Next: return "Next";
        case C::cancel: return "cancel";
        case C::change: return "change";
        case C::OkExit: return "OkExit";
        case C::Image1: return "Image1";
        case C::path: return "path";
        case C::Group: return "Group";
        case C::wait: return "wait";
        case C::Gauge1: return "Gauge1";
        case C::FileNameLabel: return "FileNameLabel";
        case C::ImageToz: return "ImageToz";
        case C::ImageToz2: return "ImageToz2";
    }
    return "?";
}

class HeadlessForm3 : public setup::Form3Controls {
public:
    HeadlessForm3(std::string path, bool quiet) : path_(std::move(path)), quiet_(quiet) {
        using C = setup::Form3Control;
        for (C c : {C::Next, C::cancel, C::change, C::Image1, C::path, C::Group, C::FileNameLabel}) shown_[c] = true;
    }
    HWND Window() const override { return nullptr; }
    std::string PathText() const override { return path_; }
    const std::string& ProductFolder() const override { return folder_; }
    bool Visible(setup::Form3Control c) const override {
        auto it = shown_.find(c);
        return it != shown_.end() && it->second;
    }
    void SetVisible(setup::Form3Control c, bool shown) override {
        shown_[c] = shown;
        if (!quiet_) std::printf("%s %s\n", shown ? "show" : "hide", Name(c));
    }
    void SetGaugeMax(std::int32_t max) override {
        gauge_shown_at_ = Now();
        if (!quiet_) std::printf("gauge max %ld\n", static_cast<long>(max));
    }
    void SetGaugePosition(std::int32_t pos) override { position_ = pos; }
    void SetFileNameLabel(const std::string& text) override {
        ++files_;
        if (!quiet_) std::printf("gauge %ld label %s\n", static_cast<long>(position_), text.c_str());
    }
    void ShowFinishPicture(setup::Form3Control picture) override {
        finished_at_ = Now();
        shown_[picture] = true;
        if (!quiet_) std::printf("finish %s\n", Name(picture));
    }
    long files() const { return files_; }
    double gauge_shown_at() const { return gauge_shown_at_; }
    double finished_at() const { return finished_at_; }

private:
    std::string path_;
    std::string folder_{icore::kProductFolder};
    bool quiet_;
    std::map<setup::Form3Control, bool> shown_;
    std::int32_t position_ = 0;
    long files_ = 0;
    double gauge_shown_at_ = 0, finished_at_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: install_drive INSTALLPATH [--quiet]\n");
        return 2;
    }
    CoInitialize(nullptr);
    const bool quiet = argc > 2 && std::strcmp(argv[2], "--quiet") == 0;
    HeadlessForm3 form(argv[1], quiet);
    setup::SetProductConstants(form);
    WarmUpShell();
    const double t0 = Now();
    int rc = 0;
    try {
        setup::RunInstallSequence(form);
    } catch (const std::exception& e) {
        std::printf("error: %s\n", e.what());
        std::fflush(stdout);
        setup::ShowErrorBox(nullptr, e.what());
        rc = 3;
    }
    const double t1 = Now();
    using C = setup::Form3Control;
    const char* state = form.Visible(C::OkExit)  ? "finished"
                        : form.Visible(C::Next) ? "choosing"
                                                : "installing";
    std::printf("state: %s\nfiles: %ld\nseconds: %.3f\n", state, form.files(), t1 - t0);
    // From the gauge's first showing to the finish picture: the copy and the
    // steps after it.
    if (form.finished_at() > 0) std::printf("copy_seconds: %.3f\n", form.finished_at() - form.gauge_shown_at());
    std::fflush(stdout);
    return rc;
}
