#pragma once
// A screen picture: a GIF decoded by the platform (WIC) into a bitmap whose
// transparent pixels carry the form colour; the screen's outline is the
// picture's pixels of any other colour (Shape).
#include <windows.h>

#include <string>

namespace setup {

// The form colour, which is also the windows' transparent colour: no pixel
// of it is part of a screen.
inline constexpr COLORREF kFormColour = RGB(192, 192, 192);

class Picture {
public:
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    // Decodes the first frame of `file`; false when it cannot be read.
    bool Load(const std::wstring& file);
    bool Loaded() const { return bitmap_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws the part `src` of the picture at (x, y) of `dc`.
    void Draw(HDC dc, int x, int y, const RECT& src) const;
    // A new region (the caller owns it) of the picture's pixels that are not
    // the form colour, placed at (0, 0): the window region of a screen that
    // shows the picture there. Null when no picture is loaded.
    HRGN Shape() const;

private:
    HBITMAP bitmap_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Folder of the screen pictures: "Setup" beside setup.exe.
std::wstring PictureFolder();

}  // namespace setup
