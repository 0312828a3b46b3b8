/*
 * Plays a Flash movie in a web view and turns what the page reports into Qt signals. load_movie
 * checks the file, publishes it together with a host page built from kPage, and opens that page by
 * its URL. Inside the page Ruffle loads the movie, and kestorinSend writes each event as a tagged
 * console line. Page passes console lines on to on_console, which picks out the tagged ones and
 * emits the matching signal. Once a page is built, kill_context_menu still reaches it by setting a
 * script flag.
 */
#include "flash/player.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "flash/movie_check.h"
#include "flash/scheme.h"

namespace kreader::flash {
namespace {

constexpr char kBridge[] = "\x01kestorin-flash:";

// The host page. Qt 6.4 cannot fetch() a custom scheme, so fetch() of our
// own scheme is answered through XMLHttpRequest. Ruffle drops every
// fscommand unless script access is allowed; the canvas renderer keeps the
// software GPU from covering the movie with a warning.
constexpr char kPage[] = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src kestorin: 'unsafe-inline' 'wasm-unsafe-eval'; connect-src kestorin: data: blob:; style-src 'unsafe-inline' kestorin:; img-src kestorin: data: blob:; media-src kestorin: data: blob:; font-src kestorin: data:; worker-src blob: kestorin:">
<style>html,body{margin:0;padding:0;width:100%;height:100%;overflow:hidden;background:#004080}
#stage,ruffle-player{display:block;width:100vw;height:100vh}</style>
<script>
(function () {
  const origFetch = window.fetch ? window.fetch.bind(window) : null;
  function types(url) {
    if (url.endsWith('.wasm')) return 'application/wasm';
    if (url.endsWith('.js')) return 'text/javascript';
    return 'application/octet-stream';
  }
  window.fetch = function (input, init) {
    const url = (typeof input === 'string') ? input : (input && input.url) ? input.url : String(input);
    const abs = new URL(url, document.baseURI).href;
    if (!abs.startsWith('kestorin:')) {
      return origFetch ? origFetch(input, init) : Promise.reject(new TypeError('no fetch'));
    }
    return new Promise(function (resolve, reject) {
      const xhr = new XMLHttpRequest();
      xhr.open((init && init.method) || 'GET', abs);
      xhr.responseType = 'arraybuffer';
      xhr.onload = function () {
        const status = xhr.status || 200;
        const ct = xhr.getResponseHeader('Content-Type') || types(abs);
        const r = new Response(status === 204 ? null : xhr.response, {status: status, headers: {'Content-Type': ct}});
        Object.defineProperty(r, 'url', {value: abs});
        resolve(r);
      };
      xhr.onerror = function () { reject(new TypeError('cannot load ' + abs)); };
      xhr.send();
    });
  };
  // Once the player's menu is removed, right clicks never reach Ruffle. The
  // host may have removed it before this document ran (see kill_context_menu).
  window.kestorinKillMenu = window.kestorinKillMenu === true;
  window.addEventListener('contextmenu', function (e) {
    if (window.kestorinKillMenu) {
      e.preventDefault(); e.stopImmediatePropagation();
      if (window.kestorinSend) window.kestorinSend('menu refused', '', '');
    }
  }, true);
  window.kestorinSend = function (kind, a, b) {
    console.log('\u0001kestorin-flash:' + JSON.stringify([kind, String(a), String(b)]));
  };
  window.RufflePlayer = window.RufflePlayer || {};
  window.RufflePlayer.config = {publicPath: 'kestorin://app/ruffle/', polyfills: false, autoplay: 'on',
                                unmuteOverlay: 'hidden', splashScreen: false, logLevel: 'error'};
})();
</script>
<script src="kestorin://app/ruffle/ruffle.js"></script>
</head><body><div id="stage"></div>
<script>
(function () {
  try {
    const ruffle = window.RufflePlayer.newest();
    const player = ruffle.createPlayer();
    document.getElementById('stage').replaceWith(player);
    player.id = 'stage';
    player.onFSCommand = function (command, args) { kestorinSend('fscommand', command, args); return true; };
    let ready = false, failed = false;
    function fail(why) {
      if (!failed) { failed = true; kestorinSend('failed', why, ''); }
    }
    // A movie Ruffle cannot load or play ends in its error panel, and in
    // nothing else the page could wait for: watch for that panel.
    if (player.shadowRoot) {
      const watch = new MutationObserver(function () {
        if (player.shadowRoot.querySelector('#panic')) { watch.disconnect(); fail('the player stopped on an error'); }
      });
      watch.observe(player.shadowRoot, {childList: true, subtree: true});
    }
    player.addEventListener('loadedmetadata', function () {
      if (!ready) { ready = true; kestorinSend('ready', '', ''); }
    });
    const loaded = player.ruffle ? player.ruffle().load(MOVIE_OPTIONS) : player.load(MOVIE_OPTIONS);
    Promise.resolve(loaded).catch(function (e) { fail(e && e.message ? e.message : e); });
    player.focus();
  } catch (e) {
    kestorinSend('failed', e && e.message ? e.message : e, '');
  }
})();
</script></body></html>
)HTML";

// Hands console output to a callback and keeps the main frame on published pages. It is a child of
// its owner, because the callback holds a pointer to that view and must not outlive it.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, FlashPlayer* owner, std::function<void(const QString&)> console)
        : QWebEnginePage(profile, owner), console_(std::move(console)) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        // Ordinary log lines come through here too; sorting them from the bridge's messages is
        // left to on_console.
        console_(message);
    }
    // The movie stays inside its page: no navigation elsewhere, no new windows.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !isMainFrame || url.toString().startsWith(QLatin1String(kOrigin) + QStringLiteral("/page/"));
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<void(const QString&)> console_;
};

}  // namespace

FlashPlayer::FlashPlayer(QWidget* parent) : QWebEngineView(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);  // the browser's own menu is not the player's
    auto* page = new Page(flash_profile(), this, [this](const QString& m) { on_console(m); });
    // The same blue as #004080 in the page's style (0x40 is 64, 0x80 is 128), so the colour stays
    // the same before and after the page is drawn.
    page->setBackgroundColor(QColor(0, 64, 128));
    page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Lets media start without a click, which the autoplay options given to Ruffle count on.
    page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    setPage(page);
}

// Tests for the loader script alone; the .wasm files beside it are not looked at.
bool FlashPlayer::can_create() { return QFileInfo::exists(ruffle_dir() + QStringLiteral("/ruffle.js")); }

void FlashPlayer::load_movie(const QString& full_path) {
    // Set before the check below, so movie() names the requested file even when it is rejected.
    movie_ = full_path;
    // A movie cut short would play as far as its bytes go, as an empty stage
    // with no error: it fails here instead, as a movie the player rejects.
    QFile file(full_path);
    // A file that cannot be opened is not judged here. It is published all the same, and the
    // request for it then fails in the scheme handler. An empty result from movie_damage means
    // that the bytes passed.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const std::string damage = movie_damage(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (!damage.empty()) {
            const QString why = QStringLiteral("the movie is damaged: ") + QString::fromStdString(damage);
            // Queued, so that the signal comes after load_movie has returned: a caller that
            // connects right after the call still receives it. With this view as the context
            // object, the call is dropped if the view is destroyed first.
            QMetaObject::invokeMethod(this, [this, why] { Q_EMIT movie_failed(why); }, Qt::QueuedConnection);
            return;
        }
    }
    const QString url = scheme_handler()->publish_movie(full_path);
    // context_menu_ is read once, at this point. A later set_context_menu affects the next
    // load_movie, not the page already built.
    QJsonObject options{{"url", url},
                        {"autoplay", "on"},
                        {"unmuteOverlay", "hidden"},
                        {"contextMenu", context_menu_ ? "on" : "off"},
                        {"allowScriptAccess", true},
                        {"splashScreen", false},
                        {"preferredRenderer", "canvas"},
                        {"letterbox", "on"},
                        {"menu", context_menu_}};
    // Works on a copy, so kPage keeps its placeholder for the next movie. The replacement covers
    // both places where the placeholder stands, the ruffle().load and the plain load branch.
    // Compact JSON is a valid JavaScript object literal, so it needs no quoting there.
    QByteArray html(kPage);
    html.replace("MOVIE_OPTIONS", QJsonDocument(options).toJson(QJsonDocument::Compact));
    setUrl(QUrl(scheme_handler()->publish_page(html)));
}

void FlashPlayer::kill_context_menu() {
    // A second call would insert the same script into the page's collection again.
    if (menu_killed_) return;
    menu_killed_ = true;
    // Makes a later load_movie build its options with the menu off; the script flag below covers
    // pages built earlier.
    context_menu_ = false;
    // The host page may still be loading: setting the flag in the document
    // shown now is not enough, so every document of this view gets it from
    // its creation on, and the page keeps it.
    static const QString kill = QStringLiteral("window.kestorinKillMenu = true;");
    QWebEngineScript script;
    script.setName(QStringLiteral("kestorin-kill-menu"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The main world is the one the page's own scripts run in; in an isolated world the flag would
    // be set on a window object they do not see.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(kill);
    page()->scripts().insert(script);
    // The inserted script acts only on documents created from now on; this call reaches the one
    // already showing.
    page()->runJavaScript(kill);
}

// Turns one tagged console line into one signal. For example, the tag followed by
// ["fscommand","open","3"] ends as fs_command("open", "3"). Lines without the tag and unknown
// kinds are ignored.
void FlashPlayer::on_console(const QString& message) {
    static const QString prefix = QString::fromLatin1(kBridge);
    if (!message.startsWith(prefix)) return;
    // Text that is not valid JSON gives an empty array, so the size check drops it as well and the
    // indexing below stays in range.
    const QJsonArray a = QJsonDocument::fromJson(message.mid(prefix.size()).toUtf8()).array();
    if (a.size() != 3) return;
    const QString kind = a[0].toString();
    if (kind == QLatin1String("fscommand")) {
        const QString command = a[1].toString(), args = a[2].toString();
        // The lambda keeps its own copies of both strings, since the locals are gone by the time
        // the event loop runs it.
        QMetaObject::invokeMethod(
            this, [this, command, args] { Q_EMIT fs_command(command, args); }, Qt::QueuedConnection);
    } else if (kind == QLatin1String("ready")) {
        // Unlike fs_command, this signal and the two below are emitted directly, so their handlers
        // run inside the page's console callback and hold it up until they return.
        Q_EMIT movie_ready();
    } else if (kind == QLatin1String("failed")) {
        Q_EMIT movie_failed(a[1].toString());
    } else if (kind == QLatin1String("menu refused")) {
        Q_EMIT context_menu_refused();
    }
}

}  // namespace kreader::flash
