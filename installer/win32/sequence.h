#pragma once
// The install-path screen as the install sequence sees it. The screen
// (form3.cpp) implements Form3Controls; the install sequence implements
// SetProductConstants and RunInstallSequence.
#include <windows.h>

#include <cstdint>
#include <string>

namespace setup {

// The screen's controls by their names.
enum class Form3Control {
    Next,           // hot area over [next step]
    cancel,         // hot area over [previous step]
    change,         // hot area over [change program path]
    OkExit,         // hot area over the finish picture's [exit]; hidden at first
    Image1,         // the screen picture
    path,           // install folder text
    Group,          // program group text
    wait,           // "please wait" text; hidden at first
    Gauge1,         // progress gauge; hidden at first
    FileNameLabel,  // current file text; shown but empty at first
    ImageToz,       // finish picture for Windows Vista and later; hidden at first
    ImageToz2,      // finish picture for older Windows; hidden at first
};

class Form3Controls {
public:
    virtual ~Form3Controls() = default;
    // The screen's window: owner of the sequence's message boxes.
    virtual HWND Window() const = 0;
    // Caption of `path` (windows-1256 bytes).
    virtual std::string PathText() const = 0;
    // The form's product folder name ("Kestorin").
    virtual const std::string& ProductFolder() const = 0;
    virtual bool Visible(Form3Control c) const = 0;
    // Shows or hides a control; the screen repaints what changed.
    virtual void SetVisible(Form3Control c, bool shown) = 0;
    // The gauge counts from 0 to its maximum.
    virtual void SetGaugeMax(std::int32_t max) = 0;
    virtual void SetGaugePosition(std::int32_t position) = 0;
    // Caption of `FileNameLabel` (windows-1256 bytes), repainted at once.
    virtual void SetFileNameLabel(const std::string& text) = 0;
    // ImageToz or ImageToz2: moved to the form's left edge, given Image1's
    // size and shown.
    virtual void ShowFinishPicture(Form3Control picture) = 0;
};

// First step of the screen's creation, before `path` and `Group` get their
// captions: fixes the product constants and the start folder (the current
// folder at that moment). False when the current folder's path is longer
// than the ANSI calls take: the start folder is then unknown, and the
// sequence refuses to run.
bool SetProductConstants(Form3Controls& form);

// NextClick: the install sequence, run to its end. The screen calls it at
// most once per run (later start requests are ignored by the screen). An
// exception that leaves it is shown in the default error box by the screen,
// which then stays as the sequence left it.
void RunInstallSequence(Form3Controls& form);

}  // namespace setup
