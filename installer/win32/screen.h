#pragma once
// The look that the installer's four screens share: a borderless, centred,
// right-to-left window whose silver form colour is see-through (the window's
// region leaves it out), one picture filling the client area, caption-less
// hot areas with the hand cursor and hints over the drawn buttons, and text
// labels drawn over the picture.
#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "picture.h"

namespace setup {

// How a label's text is turned into UTF-16: fixed texts are windows-1256,
// paths come from the file system in the ANSI code page.
enum class TextKind { Persian, Ansi };

class Screen {
public:
    Screen(int width, int height, std::string caption_cp1256);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Creates the (hidden) window, owned by the application window.
    void Create(HWND owner);
    HWND Window() const { return hwnd_; }

    void Show();
    void Hide();
    bool Shown() const { return IsWindowVisible(hwnd_) != FALSE; }
    // Shows the screen modally: every other screen is disabled until EndModal.
    void ShowModal();
    void EndModal();

protected:
    // Loads the picture `file` of the picture folder into `picture`; a
    // picture that cannot be read or decoded is noted for
    // EndWithoutPictures.
    void LoadPicture(Picture& picture, const wchar_t* file);

    // A hot area over a drawn button. `hint` (windows-1256) may be null.
    HWND AddHotArea(int id, RECT r, std::function<void()> click, const char* hint = nullptr,
                    std::function<void()> double_click = {});
    // A text label drawn over the picture; `format` holds DrawText flags.
    HWND AddLabel(int id, RECT r, HFONT font, UINT format, TextKind kind, const std::string& text = {});
    // LabelText gives the new text at once; the screen and the window text
    // show it within a display frame.
    void SetLabel(HWND label, const std::string& text);
    std::string LabelText(HWND label) const;
    void SetVisible(HWND control, bool shown);

    // The picture that fills the window now (null: the form colour alone).
    virtual const Picture* CurrentPicture() const = 0;
    // Gives the window the outline of CurrentPicture (its pixels other than
    // the form colour); called after creation and whenever the picture changes.
    void ApplyShape();
    // Character keys that reach the form (Enter is '\r', Escape 0x1B).
    virtual void OnKey(wchar_t) {}
    // The close event (Alt+F4, the task bar, closing the program).
    virtual void OnClose() {}
    // The creation event: runs once the window exists.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    // Other messages; return true when handled.
    virtual bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

    static RECT Rect(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }
    // The form's face behind `child` (its client rectangle `rc`): the form
    // colour and the part of the picture that lies there.
    void DrawBackground(HDC dc, HWND child, const RECT& rc) const;

    HWND hwnd_ = nullptr;
    bool modal_ = false;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    // A hot area or label: the form's face, and a label's text over it.
    void DrawStatic(HDC dc, HWND control, const RECT& rc) const;

    struct Label {
        HFONT font;
        UINT format;
        TextKind kind;
        std::string text;
        DWORD shown_at = 0;  // GetTickCount when SetLabel last showed a text
        bool stale = false;  // a later text waits for the frame timer
    };
    static constexpr UINT_PTR kLabelTimer = 1;
    static constexpr DWORD kLabelFrameMs = 16;  // about a frame of a 60 Hz display
    // Stores the label's text as its window text and draws it, if on view.
    void ShowLabelText(HWND label, Label& l, DWORD now);
    // The frame timer: shows the labels' texts that waited for it.
    void ShowStaleLabels();
    struct HotArea {
        std::function<void()> click, double_click;
    };
    int width_, height_;
    std::string caption_;
    HWND tooltip_ = nullptr;
    std::map<HWND, Label> labels_;
    bool frame_timer_ = false;
    std::map<HWND, HotArea> hot_areas_;
};

// When a screen picture could not be read or decoded: one box names every
// such picture, then the installer ends, before any screen is shown. A screen
// without its picture would be drawn in the colour key alone: nothing on the
// screen, nothing to click. Returns when every picture was read.
void EndWithoutPictures();

// A font: `pixels` high, Arabic character set.
HFONT ScreenFont(const wchar_t* face, int pixels);

}  // namespace setup
