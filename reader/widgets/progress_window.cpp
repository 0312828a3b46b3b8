/*
 * Shows the progress of work that keeps the user-interface thread busy. Texts arrive as
 * windows-1256 and are converted before they reach the labels; after a new percentage or the final
 * text the window repaints itself directly, as the event loop may not run for a while.
 */
#include "widgets/progress_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/cp1256.h"

namespace kreader {

namespace {
QString from_cp1256(const std::string& s) { return QString::fromStdString(kcore::cp1256_to_utf8(s)); }
}  // namespace

ProgressWindow::ProgressWindow(const std::string& title_cp1256, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(from_cp1256(title_cp1256));
    setStyleSheet(QStringLiteral("QDialog { background: #f4efe1; border: 2px solid #7a6a48; }"));
    auto* layout = new QVBoxLayout(this);
    // The window has no frame, so the title is also shown as a label.
    title_ = new QLabel(from_cp1256(title_cp1256), this);
    title_->setAlignment(Qt::AlignCenter);
    QFont f = title_->font();
    f.setBold(true);
    title_->setFont(f);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    status_ = new QLabel(this);
    status_->setAlignment(Qt::AlignCenter);
    layout->addWidget(title_);
    layout->addWidget(bar_);
    layout->addWidget(status_);
    setFixedSize(360, 120);
    if (parent) {
        const QRect host = parent->window()->geometry();
        // Needs the fixed size set above. A host at (100, 100) of 800 x 600 has its centre at
        // (499, 399), which puts the window at (319, 339).
        move(host.center() - QPoint(width() / 2, height() / 2));
    }
}

void ProgressWindow::update_progress(int percent, const std::string& status_cp1256) {
    // QProgressBar ignores a value outside 0 to 100: with 120 the bar stays put while the text
    // still changes.
    bar_->setValue(percent);
    status_->setText(from_cp1256(status_cp1256));
    paint_now();
}

void ProgressWindow::set_status(const std::string& status_cp1256) {
    status_->setText(from_cp1256(status_cp1256));
}

void ProgressWindow::complete(const std::string& final_text_cp1256) {
    // The bar keeps its last percentage.
    status_->setText(from_cp1256(final_text_cp1256));
    paint_now();
}

int ProgressWindow::percent() const { return bar_->value(); }
QString ProgressWindow::status() const { return status_->text(); }

void ProgressWindow::paint_now() {
    if (isVisible()) repaint();
}

}  // namespace kreader
