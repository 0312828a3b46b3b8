#pragma once
// The reader's application object. Every event of every screen passes its
// notify(): a failure that escapes an event handler (outside any guarded
// statement) goes to the error handler as a run-time error of its own, so it
// is logged and answered like any other, and the program goes on.
#include <QApplication>

namespace kreader {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Logs a failure that would end the program without passing the error
// handler (an exception that leaves main, a failure in a destructor), then
// lets the program end as it would have. Installed by Application.
void install_last_resort_log();

}  // namespace kreader
