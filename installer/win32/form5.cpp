// Exit confirmation.
#include "app.h"
#include "core/texts.h"
#include "forms.h"
#include "ids.h"

namespace setup {

TForm5::TForm5() : Screen(824, 704, icore::kCaptionConfirm) {}

void TForm5::OnCreate() {
    LoadPicture(image1_, L"confirm.gif");
    AddHotArea(id::kForm5Ok, Rect(467, 393, 86, 27), [this] { OkClick(); });
    AddHotArea(id::kForm5Label1, Rect(363, 393, 85, 25), [this] { Label1Click(); });
}

void TForm5::OkClick() { EndInstaller(); }

void TForm5::Label1Click() { EndModal(); }

void TForm5::OnKey(wchar_t key) {
    if (key == L'\r') OkClick();
    else if (key == 0x1B) Label1Click();
}

void AskToLeave() {
    if (Form5->Shown()) return;  // already asking
    Form5->ShowModal();
}

}  // namespace setup
