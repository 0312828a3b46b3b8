// Entry of the notes print dialog.
#include "app/guard.h"
#include "app/trace.h"
#include "report/printers.h"
#include "screens/frmprint.h"
#include "screens/screens.h"

namespace kreader {

namespace {
// هيچ چاپگري بر روي سيستم نصب نيست
const char* const kNoPrinter =
    "\xe5\xed\x8d \x8d\xc7\x81\x90\xd1\xed \xc8\xd1 \xd1\xe6\xed \xd3\xed\xd3\xca\xe3 \xe4\xd5\xc8 \xe4\xed\xd3\xca";
// اخطار
const char* const kWarning = "\xc7\xce\xd8\xc7\xd1";
}  // namespace

void open_print_dialog(QWidget* host) {
    trace("open_print_dialog");
    PrinterServices& printers = printer_services();
    if (printers.installed().empty()) {
        // The system's box, not the reader's own.
        trace("print dialog no printer");
        system_msgbox(kNoPrinter, kcore::kStopOk, kWarning);
        return;
    }
    auto* dialog = new frmprint(host, printers);
    dialog->run();
    dialog->deleteLater();  // released once the loop that ran it has returned
}

}  // namespace kreader
