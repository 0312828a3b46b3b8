#include "screens/notes_breaks.h"

#include <QTextDocument>
#include <algorithm>

#include "core/cp1256.h"
#include "core/notes_edit.h"

namespace kreader {

namespace {

bool is_separator(QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

}  // namespace

NotesBreaks::NotesBreaks(QTextDocument* doc) : QObject(doc), doc_(doc) {
    connect(doc, &QTextDocument::contentsChange, this, &NotesBreaks::changed);
}

void NotesBreaks::fill(std::string_view notes) {
    doc_->setPlainText(QString::fromStdString(kcore::cp1256_to_utf8(kcore::notes_for_edit(notes))));
    at_.clear();
    break_.clear();
    const QString raw = doc_->toRawText();
    for (int i = 0; i < raw.size(); ++i)
        if (is_separator(raw[i])) at_.push_back(i);
    for (std::string_view b : kcore::notes_breaks(notes))
        break_.push_back(b == "\r\n" ? crlf : b == "\r" ? cr : lf);
    // Both count the same breaks; should the box have split otherwise, the
    // breaks it holds beyond the notes' own are taken as made.
    break_.resize(at_.size(), made);
}

void NotesBreaks::changed(int position, int removed, int added) {
    const auto first = std::lower_bound(at_.begin(), at_.end(), position);
    const auto last = std::lower_bound(first, at_.end(), position + removed);
    const auto from = first - at_.begin();
    break_.erase(break_.begin() + from, break_.begin() + (last - at_.begin()));
    at_.erase(first, last);
    for (auto it = at_.begin() + from; it != at_.end(); ++it) *it += added - removed;
    std::vector<int> made_at;
    for (int p = position; p < position + added; ++p)
        if (is_separator(doc_->characterAt(p))) made_at.push_back(p);
    at_.insert(at_.begin() + from, made_at.begin(), made_at.end());
    break_.insert(break_.begin() + from, made_at.size(), made);
}

std::string NotesBreaks::notes() const {
    // The raw text: toPlainText() would turn no-break spaces into blanks.
    const QString raw = doc_->toRawText();
    std::vector<std::string> lines(1);
    std::vector<int> seps;
    QString line;
    for (int i = 0; i < raw.size(); ++i) {
        if (is_separator(raw[i])) {
            lines.back() = kcore::utf8_to_cp1256(line.toStdString());
            lines.emplace_back();
            seps.push_back(i);
            line.clear();
        } else {
            line += raw[i];
        }
    }
    lines.back() = kcore::utf8_to_cp1256(line.toStdString());
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::vector<std::string_view> breaks(seps.size());
    // The separators are where the box's changes put them; were they not,
    // every break would be taken as made rather than given another's bytes.
    if (seps == at_) {
        for (size_t i = 0; i < breaks.size(); ++i)
            breaks[i] = break_[i] == crlf ? "\r\n" : break_[i] == cr ? "\r" : break_[i] == lf ? "\n" : "";
    }
    return kcore::notes_from_lines(views, breaks);
}

}  // namespace kreader
