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
    HWND Control(Form3Control c) const;
    std::string product_folder_ = "Kestorin";
    Picture image1_, image_toz_, image_toz2_;
    bool image1_shown_ = true, toz_shown_ = false, toz2_shown_ = false;
    bool sequence_started_ = false;
    std::int32_t gauge_max_ = 0;
    long gauge_drawn_ = -1;  // filled width of the gauge in pixels, as last drawn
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
