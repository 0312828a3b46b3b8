#include "app/application.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "core/errors.h"

namespace kreader {
namespace {

// The routine an escaped failure is logged against: the object that was
// handling the event, by its name where it has one.
std::string routine_of(const QObject* receiver) {
    if (!receiver) return "MAIN";
    const QString name = receiver->objectName();
    return name.isEmpty() ? std::string(receiver->metaObject()->className()) : name.toStdString();
}

void last_resort() {
    const std::exception_ptr e = std::current_exception();
    kcore::RunError err = e ? kcore::run_error(e, "MAIN", 0)
                            : kcore::RunError{kcore::err::other, kcore::runtime_message(kcore::err::other), "MAIN", 0};
    kcore::append_log(err);
    std::abort();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { install_last_resort_log(); }

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The event cannot be delivered again: the hook's retry, like its
        // continue, goes on with the next event; its end ends the program.
        std::exception_ptr escaped = std::current_exception();
        kcore::guard(routine_of(receiver), 0, [&] {
            if (escaped) std::rethrow_exception(std::exchange(escaped, nullptr));
        });
        return false;
    }
}

void install_last_resort_log() { std::set_terminate(last_resort); }

}  // namespace kreader
