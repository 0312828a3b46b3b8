// The OS layer on X11: XRandR for the display mode, XKB groups for the
// keyboard, and the program's own top-level windows for the minimise walk.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "core/osrules.h"
#include "os/os.h"

namespace kos {

namespace {

// The X connection Qt uses; none on other platforms (offscreen tests).
Display* x_display() {
    // The platform name is checked before any X call, because the other functions take a null
    // display as the sign to fall back or do nothing.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Names of the groups of the current keymap: the layouts of the XKB rules
// ("us", "ir") where the server gives them, else the group names ("Persian").
std::vector<std::string> xkb_groups(Display* dpy) {
    std::vector<std::string> groups;
    XkbDescPtr desc = XkbAllocKeyboard();
    if (!desc) return groups;
    if (XkbGetNames(dpy, XkbGroupNamesMask, desc) == Success && desc->names) {
        for (int i = 0; i < XkbNumKbdGroups; ++i) {
            Atom a = desc->names->groups[i];
            // Groups are numbered without gaps from 0, so the first unset atom ends the list.
            if (a == None) break;
            char* name = XGetAtomName(dpy, a);
            // A name the server fails to give is kept as an empty string, so that an index in the
            // vector stays equal to the group number.
            groups.emplace_back(name ? name : "");
            if (name) XFree(name);
        }
    }
    XkbFreeKeyboard(desc, 0, True);
    // The rules' layout list names the same groups by their symbols.
    Atom rules = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
    // The atom was looked up with only-if-exists, so None means that no client has ever named this
    // property, and the group names stand.
    if (rules != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length counts 32-bit units, so up to 4096 bytes are read. With format 8, count is
        // then a number of bytes.
        if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), rules, 0, 1024, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 8) {
            // rules \0 model \0 layout \0 variant \0 options
            std::vector<std::string> fields;
            std::string cur;
            for (unsigned long i = 0; i < count; ++i) {
                if (data[i] == 0) {
                    fields.push_back(cur);
                    cur.clear();
                } else {
                    cur += static_cast<char>(data[i]);
                }
            }
            // The last field may lack a closing zero byte, so what is left over is stored too.
            fields.push_back(cur);
            if (fields.size() > 2 && !fields[2].empty()) {
                std::vector<std::string> layouts;
                std::string item;
                // The added comma closes the last item: "us,ir" is read as "us,ir," and gives "us"
                // and "ir".
                for (char c : fields[2] + ",") {
                    if (c == ',') {
                        layouts.push_back(item);
                        item.clear();
                    } else {
                        item += c;
                    }
                }
                // A shorter list would leave some groups without a name, so it replaces the group
                // names only when it covers them all.
                if (layouts.size() >= groups.size()) groups = layouts;
            }
        }
        // Freed outside the format test, as the server may return data of another format.
        if (data) XFree(data);
    }
    return groups;
}

// The program's top-level windows from the top of the stacking order down.
std::vector<QWindow*> stacking_order(Display* dpy) {
    // Only windows that already have a platform window are taken, because winId() further down
    // would create one for the rest.
    std::vector<QWindow*> ours;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle()) ours.push_back(w);
    if (!dpy) {
        std::reverse(ours.begin(), ours.end());  // newest first
        return ours;
    }
    const Window root = DefaultRootWindow(dpy);
    Window r = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    std::map<Window, int> rank;  // root child -> position, bottom = 0
    // XQueryTree lists children from bottom to top, so a higher index means nearer to the top.
    if (XQueryTree(dpy, root, &r, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) rank[children[i]] = static_cast<int>(i);
        if (children) XFree(children);
    }
    // A window manager puts each window in a frame: rank the frame.
    auto top_ancestor = [&](Window w) {
        // Climbs until the parent is the root, which gives the window that rank knows. The bound
        // of 16 steps ends the climb in any case, and a failed query returns the last window
        // reached.
        for (int depth = 0; depth < 16; ++depth) {
            Window rr = 0, p = 0, *kids = nullptr;
            unsigned int k = 0;
            if (!XQueryTree(dpy, w, &rr, &p, &kids, &k)) return w;
            if (kids) XFree(kids);
            if (p == root || p == 0) return w;
            w = p;
        }
        return w;
    };
    std::vector<std::pair<int, QWindow*>> ranked;
    for (QWindow* w : ours) {
        auto it = rank.find(top_ancestor(static_cast<Window>(w->winId())));
        // A window whose ancestor is not among the root's children gets -1 and sorts below all the
        // ranked ones.
        ranked.emplace_back(it == rank.end() ? -1 : it->second, w);
    }
    // Descending rank puts the topmost first: frames at 0, 2 and 1 come out as 2, 1, 0. The stable
    // sort keeps the list order among equal ranks, such as several at -1.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ours.clear();
    for (const auto& [pos, w] : ranked) ours.push_back(w);
    return ours;
}

// Answers the walk from a snapshot of the order, so the stacking may change meanwhile without
// disturbing it. The active window only decides whether there is a walk at all: null gives no
// first and no last window.
struct WalkOps {
    std::vector<QWindow*> order;
    QWindow* first(QWindow* active) const { return active && !order.empty() ? order.front() : nullptr; }
    QWindow* last(QWindow* active) const { return active && !order.empty() ? order.back() : nullptr; }
    QWindow* next(QWindow* w) const {
        auto it = std::find(order.begin(), order.end(), w);
        // Null for the bottom window and for one that is not in the snapshot.
        return it == order.end() || it + 1 == order.end() ? nullptr : *(it + 1);
    }
    qsizetype title_length(QWindow* w) const { return w->title().size(); }
    bool is_window(QWindow* w) const { return w->handle() != nullptr; }
    bool visible(QWindow* w) const { return w->isVisible(); }
};

// The handle is tested before winId(), which would otherwise create a native window just to
// compare its number. Null means that no window of the program has this id.
QWindow* window_of(WindowId id) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && static_cast<WindowId>(w->winId()) == id) return w;
    return nullptr;
}

}  // namespace

ScreenSize screen_size() {
    if (Display* dpy = x_display()) {
        Screen* s = DefaultScreenOfDisplay(dpy);
        return {WidthOfScreen(s), HeightOfScreen(s)};
    }
    // Without X the size comes from Qt, in device-independent pixels, while the branch above gives
    // X pixels.
    if (qGuiApp && QGuiApplication::primaryScreen()) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        return {size.width(), size.height()};
    }
    return {};
}

void ChangeRes(int width, int height) {
    Display* dpy = x_display();
    if (!dpy) return;
    const kcore::Resolution want = kcore::change_res_size(width, height);
    int event_base = 0, error_base = 0;
    // The extension must be known to be present before any other XRandR request is made.
    if (!XRRQueryExtension(dpy, &event_base, &error_base)) return;
    const Window root = DefaultRootWindow(dpy);
    XRRScreenConfiguration* conf = XRRGetScreenInfo(dpy, root);
    if (!conf) return;
    int nsizes = 0;
    XRRScreenSize* sizes = XRRConfigSizes(conf, &nsizes);
    Rotation rotation = 0;
    // The current rotation is read so that it can be passed back unchanged with the new size.
    XRRConfigCurrentConfiguration(conf, &rotation);
    for (int i = 0; i < nsizes; ++i) {
        if (sizes[i].width == want.width && sizes[i].height == want.height) {
            // Only offered sizes are asked for; the answer is not examined.
            XRRSetScreenConfig(dpy, conf, root, i, rotation, CurrentTime);
            // Waits until the server has processed the request, so that the change is not still
            // queued when the function returns.
            XSync(dpy, False);
            break;
        }
    }
    // The sizes array belongs to conf, so it may be freed only after the loop.
    XRRFreeScreenConfigInfo(conf);
}

bool keymode(std::string_view mode) {
    const auto layout = kcore::keymode_layout(mode);
    // True is also the answer for an unknown mode, for no X display and for a keymap without the
    // group, so it does not tell that a switch took place.
    if (!layout) return true;
    Display* dpy = x_display();
    if (!dpy) return true;
    const std::vector<std::string> groups = xkb_groups(dpy);
    // The group number is the position in the list: with "us,ir" Persian is group 1, with "ir,us"
    // it is group 0.
    if (const auto group = kcore::xkb_group_for(*layout, groups.data(), static_cast<int>(groups.size()))) {
        XkbLockGroup(dpy, XkbUseCoreKbd, static_cast<unsigned int>(*group));
        // Locking only queues a request; the flush sends it now instead of at the next X traffic.
        XFlush(dpy);
    }
    return true;
}

void minimize(WindowId main_window) {
    QWindow* main = window_of(main_window);
    if (main) main->showMinimized();
    // The order is read after the main window has been told to minimise.
    WalkOps ops{stacking_order(x_display())};
    QWindow* active = QGuiApplication::focusWindow();
    // Focus may be gone once the main window is minimised. Falling back to it keeps the walk
    // going, and only when both are null is there nothing to walk.
    if (!active) active = main;
    if (auto target = kcore::minimize_target<QWindow*>(active, ops)) (*target)->showMinimized();
}

}  // namespace kos
