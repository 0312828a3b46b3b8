#pragma once
// The progress window of the full-text search: a title, a percentage and a
// status text, and a final text when the work completes. The work runs on
// the user-interface thread, so a change of percentage is painted at once.
#include <QDialog>
#include <string>

class QLabel;
class QProgressBar;

namespace kreader {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `title_cp1256`: the window's title, windows-1256.
    ProgressWindow(const std::string& title_cp1256, QWidget* parent);

    // Percentage and status text, painted at once.
    void update_progress(int percent, const std::string& status_cp1256);
    // The status text alone, painted with the next update or completion.
    void set_status(const std::string& status_cp1256);
    void complete(const std::string& final_text_cp1256);

    int percent() const;
    QString status() const;

private:
    void paint_now();

    QLabel* title_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace kreader
