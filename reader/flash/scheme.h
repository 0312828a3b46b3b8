#pragma once
// The Flash player's private URL scheme. Ruffle runs in a WebEngine page
// served entirely from "kestorin://app/": the host page, Ruffle's own files
// (from <bin>/../share/ruffle) and the one movie the player was given. Nothing
// else is reachable: no network, no other file of the disk.
//
// register_flash_scheme() must run before the QApplication exists.
#include <QHash>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

namespace kreader::flash {

inline constexpr char kScheme[] = "kestorin";
inline constexpr char kOrigin[] = "kestorin://app";

void register_flash_scheme();

// Folder of Ruffle's files (ruffle.js, its core scripts and .wasm).
QString ruffle_dir();

// The off-the-record profile every player page uses, with the handler installed.
QWebEngineProfile* flash_profile();

class SchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // A movie served as kestorin://app/movie/<id>.swf; returns that URL.
    QString publish_movie(const QString& full_path);
    // The host page for one player.
    QString publish_page(const QByteArray& html);

private:
    QHash<QString, QString> movies_;   // id -> file
    QHash<QString, QByteArray> pages_; // id -> html
    int next_ = 0;
};

SchemeHandler* scheme_handler();

}  // namespace kreader::flash
