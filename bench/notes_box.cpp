// The notes edit box with the largest import it takes (core/notes.h): the
// box filled with one line of kImportMaxLine characters, then one key typed
// at the end of that line, the step whose cost grows with the line; and the
// box filled with kImportMaxBytes in short lines.
#ifdef KESTORIN_BENCH_QT
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "bench.h"
#include "core/cp1256.h"
#include "core/notes.h"
#include "screens/notepad.h"

namespace {

// Persian words, as the notes hold them.
std::string words(std::size_t bytes, std::size_t line) {
    const std::string word = kcore::utf8_to_cp1256("کتاب دانش روز ");
    std::string out;
    out.reserve(bytes + word.size());
    std::size_t column = 0;
    while (out.size() + word.size() <= bytes) {
        out += word;
        column += word.size();
        if (line && column + word.size() + 2 > line && out.size() + 2 <= bytes) {
            out += "\r\n";
            column = 0;
        }
    }
    return out;
}

struct Box {
    QWidget host;
    kreader::notepad_lib* notes;
    Box() : notes(new kreader::notepad_lib(&host)) {
        host.resize(1024, 768);
        host.show();
        notes->show();
        QApplication::processEvents();
    }
    double fill(const std::string& text) {
        return bench::seconds([&] {
            notes->set_text(text);
            notes->edit()->repaint();
            QApplication::processEvents();
        });
    }
};

}  // namespace

BENCH_FIGURE(notes_long_line_fill_s, 60) {
    Box box;
    return box.fill(words(kcore::notes::kImportMaxLine, 0));
}

BENCH_FIGURE(notes_long_line_key_s, 61) {
    Box box;
    box.fill(words(kcore::notes::kImportMaxLine, 0));
    return bench::seconds([&] {
        QPlainTextEdit* e = box.notes->edit();
        QTextCursor c = e->textCursor();
        c.movePosition(QTextCursor::End);
        e->setTextCursor(c);
        e->insertPlainText(QStringLiteral("x"));
        e->repaint();
        QApplication::processEvents();
    });
}

BENCH_FIGURE(notes_whole_bound_fill_s, 62) {
    Box box;
    return box.fill(words(kcore::notes::kImportMaxBytes, 100));
}
#endif
