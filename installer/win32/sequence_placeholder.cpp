// Stand-in for the install sequence: hides the screen's start controls as
// the sequence does when it begins, and nothing more.
#include "sequence.h"

namespace setup {

void SetProductConstants(Form3Controls&) {}

void RunInstallSequence(Form3Controls& form) {
    form.SetVisible(Form3Control::Next, false);
    form.SetVisible(Form3Control::cancel, false);
    form.SetVisible(Form3Control::change, false);
}

}  // namespace setup
