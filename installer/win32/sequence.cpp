// The install sequence behind the install-path screen: the core's sequence
// on the Win32 machine, driving the screen's controls.
#include "sequence.h"

#include "app.h"
#include "core/install.h"
#include "install_host_win.h"

namespace setup {

namespace {

class Form3Screen : public icore::InstallScreen {
public:
    explicit Form3Screen(Form3Controls& form) : form_(form) {}

    std::string path_text() override { return form_.PathText(); }
    void pump_messages() override { ProcessMessages(); }
    void hide_choosing_controls() override {
        form_.SetVisible(Form3Control::Next, false);
        form_.SetVisible(Form3Control::cancel, false);
        form_.SetVisible(Form3Control::change, false);
    }
    void show_progress(std::int32_t gauge_max, const std::string&) override {
        form_.SetVisible(Form3Control::wait, true);
        form_.SetVisible(Form3Control::Gauge1, true);
        form_.SetGaugeMax(gauge_max);
    }
    void set_progress(std::int32_t position, const std::string& file_label) override {
        form_.SetGaugePosition(position);
        form_.SetFileNameLabel(file_label);
    }
    void show_finish(bool vista_or_later) override {
        for (Form3Control c : {Form3Control::wait, Form3Control::Image1, Form3Control::path, Form3Control::Gauge1,
                               Form3Control::Group, Form3Control::cancel, Form3Control::FileNameLabel})
            form_.SetVisible(c, false);
        form_.ShowFinishPicture(vista_or_later ? Form3Control::ImageToz : Form3Control::ImageToz2);
        form_.SetVisible(Form3Control::Next, false);
        form_.SetVisible(Form3Control::OkExit, true);
    }
    void information_box(const std::string& text) override {
        MessageBoxW(form_.Window(), Wide(text).c_str(), L"Information", MB_OK | MB_ICONINFORMATION);
    }
    void warning_box(const std::string& text) override {
        MessageBoxW(form_.Window(), Wide(text).c_str(), L"Warning", MB_OK | MB_ICONWARNING);
    }
    void end_installer() override { EndInstaller(); }

private:
    Form3Controls& form_;
};

icore::Product& TheProduct() {
    static icore::Product product;
    return product;
}

}  // namespace

bool SetProductConstants(Form3Controls&) {
    icore::Product& p = TheProduct();
    p = icore::Product{};
    p.StartDir = CurrentFolder();
    return !p.StartDir.empty();
}

void RunInstallSequence(Form3Controls& form) {
    // One sequence for the run: the screen exists until the program ends.
    static Win32InstallHost host;
    static Form3Screen screen(form);
    static icore::InstallSequence sequence(host, screen, TheProduct());
    sequence.next_click();
}

}  // namespace setup
