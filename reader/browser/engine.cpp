#include "browser/engine.h"

#include <QByteArray>
#include <QtGlobal>

namespace kreader {

void set_up_web_engine() {
    // Chromium's limit is soft: a page of another profile still gets a
    // process of its own.
    QByteArray flags = "--renderer-process-limit=1";
    const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!given.trimmed().isEmpty()) flags += ' ' + given;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

}  // namespace kreader
