/*
 * Serves the player's pages, Ruffle's files and the movies to WebEngine from a custom URL scheme.
 * Publishing stores a file path or page text under a fresh number and returns a URL with that
 * number; requestStarted later looks it up and answers. One handler and one profile are shared by
 * all players. The scheme has to be registered before either is used.
 */
#include "flash/scheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace kreader::flash {

void register_flash_scheme() {
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure makes the page count as a secure context, and CORS support lets its scripts request
    // URLs of this scheme.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled |
                    QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QString ruffle_dir() {
    // cleanPath folds the "..": a program in /opt/k/bin gets /opt/k/share/ruffle.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ruffle"));
}

SchemeHandler* scheme_handler() {
    // Created on first use as a child of the application object, which must exist by then.
    static SchemeHandler* handler = new SchemeHandler(qApp);
    return handler;
}

QWebEngineProfile* flash_profile() {
    static QWebEngineProfile* profile = [] {
        auto* p = new QWebEngineProfile(qApp);  // off the record: nothing written to disk
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->installUrlSchemeHandler(kScheme, scheme_handler());
        return p;
    }();
    return profile;
}

QString SchemeHandler::publish_movie(const QString& full_path) {
    // Movies and pages draw on one counter, so a first load gets movie/1.swf and page/2.html.
    const QString id = QString::number(++next_);
    movies_.insert(id, full_path);
    return QStringLiteral("%1/movie/%2.swf").arg(QLatin1String(kOrigin), id);
}

QString SchemeHandler::publish_page(const QByteArray& html) {
    const QString id = QString::number(++next_);
    pages_.insert(id, html);
    return QStringLiteral("%1/page/%2.html").arg(QLatin1String(kOrigin), id);
}

namespace {

// Suffixes are compared case-sensitively. A movie is judged by its published name, which ends in
// .swf whatever the file on disk is called.
QByteArray mime_for(const QString& name) {
    if (name.endsWith(QLatin1String(".wasm"))) return "application/wasm";
    if (name.endsWith(QLatin1String(".js"))) return "text/javascript";
    if (name.endsWith(QLatin1String(".swf"))) return "application/x-shockwave-flash";
    if (name.endsWith(QLatin1String(".html"))) return "text/html";
    if (name.endsWith(QLatin1String(".map")) || name.endsWith(QLatin1String(".json"))) return "application/json";
    return "application/octet-stream";
}

void reply_file(QWebEngineUrlRequestJob* job, const QString& path, const QByteArray& mime) {
    // WebEngine reads the device after this function has returned, so the job owns the file and
    // deletes it when it ends itself.
    auto* file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(mime, file);
}

}  // namespace

// Every path through here must end in exactly one reply or fail, or the page would wait on its
// request.
void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    if (url.host() != QLatin1String("app")) {
        job->fail(QWebEngineUrlRequestJob::UrlInvalid);
        return;
    }
    const QString path = url.path();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Two segments only: /<kind>/<name>; no folder walking.
    if (parts.size() != 2 || parts[1].contains(QLatin1String("..")) || parts[1].contains(QLatin1Char('\\'))) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QString& kind = parts[0];
    const QString& name = parts[1];
    if (kind == QLatin1String("ruffle")) {
        reply_file(job, ruffle_dir() + QLatin1Char('/') + name, mime_for(name));
    } else if (kind == QLatin1String("movie")) {
        // The id is the text before the first dot, "1" for 1.swf.
        const QString id = name.section(QLatin1Char('.'), 0, 0);
        auto it = movies_.constFind(id);
        if (it == movies_.constEnd()) job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        else reply_file(job, *it, mime_for(name));
    } else if (kind == QLatin1String("page")) {
        const QString id = name.section(QLatin1Char('.'), 0, 0);
        auto it = pages_.constFind(id);
        if (it == pages_.constEnd()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* buffer = new QBuffer(job);
        // setData has no effect on an open buffer, so it must come before open.
        buffer->setData(*it);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html", buffer);
    } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
}

}  // namespace kreader::flash
