#pragma once
// The installer's four screens: one instance each, created at start in the
// order Form1, Form3, Form4, Form5 and kept until the program ends.
#include <string>
#include <vector>

#include "screen.h"
#include "sequence.h"

namespace setup {

// Welcome screen, the main form. Its creation runs the already-installed check.
class TForm1 : public Screen {
public:
    TForm1();
    void NextClick();

protected:
    const Picture* CurrentPicture() const override { return &image1_; }
    void OnCreate() override;
    void OnKey(wchar_t key) override;
    void OnClose() override;

private:
    void CheckInstalled();
    Picture image1_;
};

// Install-path screen.
class TForm3 : public Screen, public Form3Controls {
public:
    TForm3();
    void changeClick();
    void cancelClick();
    void NextClick();
    void OkExitClick();
    // Written by the folder chooser's [confirm].
    void SetPath(const std::string& text);

    // Form3Controls
    HWND Window() const override { return hwnd_; }
    std::string PathText() const override;
    const std::string& ProductFolder() const override { return product_folder_; }
    bool Visible(Form3Control c) const override;
    void SetVisible(Form3Control c, bool shown) override;
    void SetGaugeMax(std::int32_t max) override;
    void SetGaugePosition(std::int32_t position) override;
    void SetFileNameLabel(const std::string& text) override;
    void ShowFinishPicture(Form3Control picture) override;

protected:
    const Picture* CurrentPicture() const override;
    void OnCreate() override;
    void OnKey(wchar_t key) override;
    void OnClose() override;

private:
    // The gauge's face at the empty and at the full position, and the
    // columns of its fill; empty when the gauge draws itself.
    struct GaugeFaces {
        HBITMAP empty = nullptr, full = nullptr;
        int left = 0, right = 0;
        std::int32_t max = 0;
        GaugeFaces() = default;
        GaugeFaces& operator=(const GaugeFaces&) = default;
        ~GaugeFaces();
        void Reset();
        // The gauge's face at `position` into `dc`, at (0, 0).
        void Draw(HDC dc, std::int32_t position, int width, int height) const;
    };
    void MakeGaugeFaces(std::int32_t max);
    static LRESULT CALLBACK GaugeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self);

    HWND Control(Form3Control c) const;
    std::string product_folder_ = "Kestorin";
    Picture image1_, image_toz_, image_toz2_;
    bool image1_shown_ = true, toz_shown_ = false, toz2_shown_ = false;
    bool sequence_started_ = false;
    std::int32_t gauge_max_ = 0;
    long gauge_drawn_ = -1;  // filled width of the gauge in pixels, as last drawn
    GaugeFaces faces_;
    std::int32_t gauge_pos_ = 0;  // the gauge's position while faces_ draw it
    HWND path_ = nullptr, group_ = nullptr, change_ = nullptr, next_ = nullptr, cancel_ = nullptr,
         ok_exit_ = nullptr, gauge_ = nullptr, wait_ = nullptr, file_name_ = nullptr;
};

// Folder chooser.
class TForm4 : public Screen {
public:
    TForm4();
    // Makes `folder` the folder list's current folder (and the process's);
    // false, after the error box, when it cannot be entered.
    bool SetFolder(const std::string& folder);
    void okClick();
    void cancelClick();

protected:
    const Picture* CurrentPicture() const override { return &image1_; }
    void OnCreate() override;
    void OnShow() override;
    void OnKey(wchar_t key) override;
    void OnClose() override;
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void FillDrives();
    void SelectDrive(char letter);
    void DriveComboBox1Change();
    void OpenRow(int row);
    void ShowDiskSpace();
    static LRESULT CALLBACK KeyProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self);

    Picture image1_;
    std::string current_;  // the folder list's current folder
    std::vector<std::string> row_paths_;
    HFONT list_font_ = nullptr, drive_font_ = nullptr, caption_font_ = nullptr;
    HWND label2_ = nullptr, drives_ = nullptr, folders_ = nullptr, disk_kol_ = nullptr, disk_free_ = nullptr;
};

// Exit confirmation.
class TForm5 : public Screen {
public:
    TForm5();
    void OkClick();
    void Label1Click();

protected:
    const Picture* CurrentPicture() const override { return &image1_; }
    void OnCreate() override;
    void OnKey(wchar_t key) override;
    void OnClose() override { Label1Click(); }

private:
    Picture image1_;
};

extern TForm1* Form1;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;

// The exit confirmation, shown modally over `screen`: comes back only when
// the user cancels; a confirmation ends the installer inside the call.
void AskToLeave();

}  // namespace setup
