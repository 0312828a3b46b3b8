// Export and import of the notes.
#include "screens/notes_io.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/guard.h"
#include "app/trace.h"
#include "core/cp1256.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/notes.h"
#include "core/replace_file.h"
#include "core/text.h"
#include "office/office.h"
#include "screens/msgbox.h"
#include "screens/notes_files.h"
#include "widgets/file_dialog.h"
#include "widgets/notice.h"

namespace kreader {

namespace {

namespace N = kcore::notes;

// متن يادداشت خالي مي باشد
const char* const kEmpty = "\xe3\xca\xe4 \xed\xc7\xcf\xcf\xc7\xd4\xca \xce\xc7\xe1\xed \xe3\xed \xc8\xc7\xd4\xcf";
// صرفنظر شد
const char* const kCancelled = "\xd5\xd1\xdd\xe4\xd9\xd1 \xd4\xcf";
// سيستم در حال ذخيره اطلاعات لطفا براي لحظاتي صبر کنيد
const char* const kSaving =
    "\xd3\xed\xd3\xca\xe3 \xcf\xd1 \xcd\xc7\xe1 \xd0\xce\xed\xd1\xe5 \xc7\xd8\xe1\xc7\xda\xc7\xca \xe1\xd8\xdd\xc7 "
    "\xc8\xd1\xc7\xed \xe1\xcd\xd9\xc7\xca\xed \xd5\xc8\xd1 \x98\xe4\xed\xcf";
// سيستم در حال فراخواني اطلاعات لطفا براي لحظاتي صبر کنيد
const char* const kLoading =
    "\xd3\xed\xd3\xca\xe3 \xcf\xd1 \xcd\xc7\xe1 \xdd\xd1\xc7\xce\xe6\xc7\xe4\xed \xc7\xd8\xe1\xc7\xda\xc7\xca "
    "\xe1\xd8\xdd\xc7 \xc8\xd1\xc7\xed \xe1\xcd\xd9\xc7\xca\xed \xd5\xc8\xd1 \x98\xe4\xed\xcf";
// بر روي سيستم شما نرم افزار اکسل از مجموعه آفيس نصب نشده است
const char* const kNoExcel =
    "\xc8\xd1 \xd1\xe6\xed \xd3\xed\xd3\xca\xe3 \xd4\xe3\xc7 \xe4\xd1\xe3 \xc7\xdd\xd2\xc7\xd1 \xc7\x98\xd3\xe1 "
    "\xc7\xd2 \xe3\xcc\xe3\xe6\xda\xe5 \xc2\xdd\xed\xd3 \xe4\xd5\xc8 \xe4\xd4\xcf\xe5 \xc7\xd3\xca";
// بر روي سيستم شما نرم افزار ورد از مجموعه آفيس نصب نشده است
const char* const kNoWord =
    "\xc8\xd1 \xd1\xe6\xed \xd3\xed\xd3\xca\xe3 \xd4\xe3\xc7 \xe4\xd1\xe3 \xc7\xdd\xd2\xc7\xd1 \xe6\xd1\xcf \xc7\xd2 "
    "\xe3\xcc\xe3\xe6\xda\xe5 \xc2\xdd\xed\xd3 \xe4\xd5\xc8 \xe4\xd4\xcf\xe5 \xc7\xd3\xca";
// اخطار
const char* const kWarning = "\xc7\xce\xd8\xc7\xd1";
// نام فايل
const char* const kFileName = "\xe4\xc7\xe3 \xdd\xc7\xed\xe1";
// انتخاب
const char* const kChoose = "\xc7\xe4\xca\xce\xc7\xc8";

QString q1256(const char* s) { return QString::fromStdString(kcore::cp1256_to_utf8(s)); }

// The file an export of `chosen` writes: the chosen name in capitals.
QString export_target(const QString& chosen) {
    return QFile::decodeName(
        QByteArray::fromStdString(N::upper_file_name(QFile::encodeName(chosen).toStdString())));
}

// The save dialog asks before replacing a file about the file the export
// really replaces (the name in capitals), not about the name as typed.
class NotesFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && files.size() == 1 && !QFileInfo(files.first()).isDir()) {
            const QString target = export_target(files.first());
            if (QFileInfo::exists(target)) {
                trace("notes file dialog replace " + target);
                // Qt's own question, so that it speaks the language Qt was given.
                const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
                const auto answer = QMessageBox::warning(this, windowTitle(), question.arg(QFileInfo(target).fileName()),
                                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                if (answer != QMessageBox::Yes) return;
            }
        }
        QFileDialog::accept();
    }
};

std::string standard_chooser(QWidget* parent, bool save, const std::string& default_name) {
    NotesFileDialog d(parent);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLayoutDirection(Qt::RightToLeft);
    persian_file_dialog(d);
    d.setLabelText(QFileDialog::FileName, q1256(kFileName));
    if (save) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setOption(QFileDialog::DontConfirmOverwrite);  // asked by accept() above
        d.setNameFilters({QStringLiteral("txt (*.txt)"), QStringLiteral("xls (*.xls)"), QStringLiteral("doc (*.doc)"),
                          QStringLiteral("htm (*.htm)")});
        // A name typed without an extension gets that of the chosen type.
        d.setDefaultSuffix(QStringLiteral("txt"));
        QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d](const QString& f) {
            d.setDefaultSuffix(f.section(QChar(' '), 0, 0));
        });
        d.selectFile(QString::fromStdString(default_name));
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilters({QStringLiteral("txt (*.txt)"), QStringLiteral("doc (*.doc)"),
                          QStringLiteral("htm (*.htm *.html)")});
        d.setLabelText(QFileDialog::Accept, q1256(kChoose));
    }
    QTimer::singleShot(0, &d, [save] { trace(save ? "notes file dialog save" : "notes file dialog open"); });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return QFile::encodeName(d.selectedFiles().first()).toStdString();
}

NotesFileChooser& chooser() {
    static NotesFileChooser c = standard_chooser;
    return c;
}

void clear_notice() {
    if (QWidget* w = notice_window()) w->hide();
}

// A missing office program is a failure the log keeps; then the user's message.
void not_installed(const char* message) {
    clear_notice();
    KREPORT("NOTEPAD_LIB", kcore::err::other, "LibreOffice (soffice) is not installed");
    msgbox(std::string(message), 16, std::string(kWarning));
}

void show_export(const std::string& path, office::View kind) {
    KGUARD("NOTEPAD_LIB", [&] { office::show(path, kind); });
}

// The file's first `limit` bytes (all of them when it is shorter).
std::string read_file(const std::string& path, std::size_t limit) {
    std::ifstream f(path, std::ios::binary);
    if (!f) kcore::fail(std::error_code(errno, std::generic_category()));
    std::string bytes;
    char chunk[64 * 1024];
    while (bytes.size() < limit) {
        f.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, limit - bytes.size())));
        if (f.gcount() <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(f.gcount()));
    }
    if (f.bad()) kcore::fail(kcore::err::read_write_failed);
    return bytes;
}

// An HTML file may hold this much, markup included, before its text is
// taken out (and then held to the notes' own bound).
constexpr std::size_t kHtmlImportMaxBytes = 4 * N::kImportMaxBytes;

}  // namespace

NotesFileChooser install_notes_file_chooser(NotesFileChooser c) {
    NotesFileChooser old = chooser();
    chooser() = c ? std::move(c) : NotesFileChooser(standard_chooser);
    return old;
}

void notes_export(NotesHost& host) {
    const std::string text = host.text();
    if (text.empty()) {
        notice(kEmpty);
        return;
    }
    const std::string name = N::export_name(kcore::m2sh(kcore::today()));
    std::string path = chooser()(host.notes_window(), true, name);
    if (path.empty()) {
        notice(kCancelled);
        return;
    }
    // The name is written in capitals; the folders stay as chosen.
    path = N::upper_file_name(path);
    const N::Kind kind = N::export_kind(path);
    trace("notes export " + QString::fromStdString(path));
    notice(kSaving);
    QApplication::processEvents();
    switch (kind) {
        case N::Kind::txt:
            if (KGUARD("NOTEPAD_LIB", [&] { kcore::replace_file_or_fail(path, text); }))
                show_export(path, office::View::text);
            break;
        case N::Kind::xls:
            if (!office::installed()) return not_installed(kNoExcel);
            if (KGUARD("NOTEPAD_LIB", [&] { office::write_sheet(N::lines(text), path); }))
                show_export(path, office::View::sheet);
            break;
        case N::Kind::doc:
            if (!office::installed()) return not_installed(kNoWord);
            if (KGUARD("NOTEPAD_LIB", [&] { office::write_document(text, path); }))
                show_export(path, office::View::document);
            break;
        case N::Kind::htm:
            if (KGUARD("NOTEPAD_LIB", [&] { kcore::replace_file_or_fail(path, N::html_page(N::lines(text))); }))
                show_export(path, office::View::page);
            break;
        case N::Kind::none: break;
    }
    clear_notice();
}

void notes_import(NotesHost& host) {
    const std::string path = chooser()(host.notes_window(), false, {});
    if (path.empty()) {
        notice(kCancelled);
        return;
    }
    trace("notes import " + QString::fromStdString(path));
    notice(kLoading);
    QApplication::processEvents();
    std::string text;
    bool read = false;
    // A text the edit box cannot hold is read no further than shows it.
    bool too_large = false;
    switch (N::import_kind(path)) {
        case N::Kind::txt: read = KGUARD("NOTEPAD_LIB", [&] { text = read_file(path, N::kImportMaxBytes + 1); }); break;
        case N::Kind::doc:
            if (!office::installed()) return not_installed(kNoWord);
            read = KGUARD("NOTEPAD_LIB", [&] { text = office::read_document_text(path); });
            // The document's text stays on the clipboard, as a copy from Word leaves it.
            if (read)
                QApplication::clipboard()->setText(QString::fromStdString(kcore::cp1256_to_utf8(text)));
            break;
        case N::Kind::htm:
            read = KGUARD("NOTEPAD_LIB", [&] {
                text = read_file(path, kHtmlImportMaxBytes + 1);
                too_large = text.size() > kHtmlImportMaxBytes;
                if (!too_large) text = kcore::html2txt(text);
            });
            break;
        default: break;
    }
    if (read && (too_large || !N::import_fits(text))) {
        // Refused: the notes stay as they were.
        clear_notice();
        trace("notes import too large");
        msgbox(std::string(N::kImportTooLarge), 16, std::string(kWarning));
        return;
    }
    if (read) {
        host.set_text(text);
        kcore::globals().fishtext = text;
    }
    clear_notice();
}

}  // namespace kreader
