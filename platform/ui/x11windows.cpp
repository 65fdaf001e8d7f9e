// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/desktop/windowsystem.h"
#include "platform/ui/uiruntime.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace vexl {

namespace {

// An xcb reply, freed whichever way the scope is left.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

struct Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    QHash<QByteArray, xcb_atom_t> atoms;

    ~Connection()
    {
        if (c) xcb_disconnect(c);
    }
};

// One connection per process; a display that cannot be reached leaves it empty for good.
Connection *connection()
{
    // Initialised once, on the first call; every failure below returns the still-empty Connection,
    // so a display that could not be reached is never tried again in this process.
    static std::unique_ptr<Connection> conn = [] {
        auto made = std::make_unique<Connection>();
        // With DISPLAY unset or empty, no connection is attempted at all.
        const char *display = std::getenv("DISPLAY");
        if (!display || !*display) return made;
        int screenNumber = 0;
        xcb_connection_t *c = xcb_connect(display, &screenNumber);
        // xcb_connect hands back a connection object even when it failed, so the error is read
        // from it and the object is still freed.
        if (!c || xcb_connection_has_error(c)) {
            if (c) xcb_disconnect(c);
            return made;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Walks to the screen that DISPLAY names (screenNumber was filled in by xcb_connect); if
        // the display has fewer screens, rem reaches zero and the connection is dropped.
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(c);
            return made;
        }
        made->c = c;
        made->root = it.data->root;
        return made;
    }();
    // Checked on each call, so a connection that broke after it was made looks to every caller as
    // if there were no display.
    return conn->c && !xcb_connection_has_error(conn->c) ? conn.get() : nullptr;
}

// Interns an atom once per name and caches it; the server creates the atom if it does not exist
// yet.
xcb_atom_t atom(Connection *conn, const char *name)
{
    const QByteArray key(name);
    if (auto it = conn->atoms.constFind(key); it != conn->atoms.cend()) return *it;
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        conn->c, xcb_intern_atom(conn->c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    // A failed request caches XCB_ATOM_NONE, so later calls for the same name return NONE without
    // asking the server again.
    const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    conn->atoms.insert(key, a);
    return a;
}

// A property's bytes and type; empty when the window has no such property.
struct Property
{
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;
    QByteArray data;
};

// Reads the property from offset zero, up to 1 << 20 four-byte units, without deleting it; an
// absent property leaves type NONE, format 0 and empty data.
Property property(Connection *conn, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    Property p;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        conn->c, xcb_get_property(conn->c, 0, window, name, type, 0, 1 << 20), nullptr));
    if (reply) {
        p.type = reply->type;
        p.format = reply->format;
        // The value length is in bytes; a property of another type than the one asked for comes
        // back with its real type but no bytes.
        const int length = xcb_get_property_value_length(reply.get());
        if (length > 0)
            p.data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
    }
    return p;
}

// Splits a format-32 property into 32-bit values (window ids, or atoms as for WM_PROTOCOLS); any
// other format gives an empty list, and a trailing piece shorter than 4 bytes is dropped.
QList<quint32> windowsOf(const Property &p)
{
    QList<quint32> out;
    if (p.format != 32) return out;
    for (qsizetype i = 0; i + 4 <= p.data.size(); i += 4) {
        quint32 w;
        std::memcpy(&w, p.data.constData() + i, 4);
        out.append(w);
    }
    return out;
}

// Addresses a request to the window manager: a client message on the root window with the
// substructure-redirect and substructure-notify masks, naming the target in the event's window
// field.
void sendToRoot(Connection *conn, xcb_window_t window, xcb_atom_t type, std::initializer_list<uint32_t> data)
{
    // Value-initialised, so the data slots a caller leaves out stay zero.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    int i = 0;
    for (uint32_t d : data)
        event.data.data32[i++] = d;
    xcb_send_event(conn->c, 0, conn->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

// The windows of the X display named by DISPLAY, through one connection per process opened on
// first use. Without a display (or in a Wayland-only session) there are none.
class X11Windows final : public WindowSystem
{
public:
    bool available() override;
    bool hasWindowManager() override;
    QList<quint32> topLevelWindows() override;
    qint32 processOf(quint32 window) override;
    bool hasOwner(quint32 window) override;
    bool isVisible(quint32 window) override;
    bool exists(quint32 window) override;
    QString title(quint32 window) override;
    void setTitle(quint32 window, const QString &text) override;
    bool requestClose(quint32 window) override;
    void applyShowState(quint32 window, qint32 state) override;
};

bool X11Windows::available()
{
    return connection() != nullptr;
}

bool X11Windows::hasWindowManager()
{
    Connection *conn = connection();
    // True as soon as the root carries a non-empty _NET_SUPPORTING_WM_CHECK; the window it names
    // is not looked at.
    return conn &&
           !windowsOf(property(conn, conn->root, atom(conn, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW))
                .isEmpty();
}

QList<quint32> X11Windows::topLevelWindows()
{
    Connection *conn = connection();
    if (!conn) return {};
    // The window manager's lists are bottom to top; the tree's children too.
    QList<quint32> windows =
        windowsOf(property(conn, conn->root, atom(conn, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW));
    // Fallback when the manager keeps no stacking list.
    if (windows.isEmpty())
        windows = windowsOf(property(conn, conn->root, atom(conn, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW));
    // Without either list of the window manager, the root's children are used, which can include
    // windows no manager handles.
    if (windows.isEmpty()) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(conn->c, xcb_query_tree(conn->c, conn->root), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                windows.append(children[i]);
        }
    }
    // Reversed so that the first entry is the topmost window.
    std::reverse(windows.begin(), windows.end());
    return windows;
}

qint32 X11Windows::processOf(quint32 window)
{
    Connection *conn = connection();
    if (!conn) return 0;
    const Property p = property(conn, window, atom(conn, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    // No _NET_WM_PID, or one not in 32-bit format, gives 0.
    if (p.format != 32 || p.data.size() < 4) return 0;
    quint32 pid;
    std::memcpy(&pid, p.data.constData(), 4);
    return static_cast<qint32>(pid);
}

bool X11Windows::hasOwner(quint32 window)
{
    Connection *conn = connection();
    if (!conn) return false;
    const QList<quint32> owners =
        windowsOf(property(conn, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW));
    // A WM_TRANSIENT_FOR that holds 0 counts as no owner.
    return !owners.isEmpty() && owners.first() != 0;
}

bool X11Windows::isVisible(quint32 window)
{
    Connection *conn = connection();
    if (!conn) return false;
    const Reply<xcb_get_window_attributes_reply_t> attrs(
        xcb_get_window_attributes_reply(conn->c, xcb_get_window_attributes(conn->c, window), nullptr));
    // Viewable means mapped with every ancestor mapped; a window that no longer exists gives no
    // reply and so false.
    return attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool X11Windows::exists(quint32 window)
{
    Connection *conn = connection();
    if (!conn || window == 0) return false;
    const Reply<xcb_get_window_attributes_reply_t> attrs(
        xcb_get_window_attributes_reply(conn->c, xcb_get_window_attributes(conn->c, window), nullptr));
    // A failed request, as for a destroyed window, gives a null reply and so false.
    return attrs != nullptr;
}

QString X11Windows::title(quint32 window)
{
    Connection *conn = connection();
    if (!conn || window == 0) return {};
    const Property utf8 = property(conn, window, atom(conn, "_NET_WM_NAME"), atom(conn, "UTF8_STRING"));
    // The UTF-8 _NET_WM_NAME wins when present; otherwise WM_NAME, of any type, is read as
    // Latin-1.
    if (!utf8.data.isEmpty()) return QString::fromUtf8(utf8.data);
    return QString::fromLatin1(property(conn, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY).data);
}

void X11Windows::setTitle(quint32 window, const QString &text)
{
    Connection *conn = connection();
    if (!conn || window == 0) return;
    // Both title properties are written so that a window manager reading either one shows the new
    // text; the Latin-1 copy can carry only what Latin-1 can.
    const QByteArray utf8 = text.toUtf8();
    const QByteArray latin1 = text.toLatin1();
    xcb_change_property(conn->c, XCB_PROP_MODE_REPLACE, window, atom(conn, "_NET_WM_NAME"),
                        atom(conn, "UTF8_STRING"), 8, static_cast<uint32_t>(utf8.size()), utf8.constData());
    xcb_change_property(conn->c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(latin1.size()), latin1.constData());
    // No reply is waited for, so the requests are flushed; otherwise they would stay in the output
    // buffer.
    xcb_flush(conn->c);
}

bool X11Windows::requestClose(quint32 window)
{
    Connection *conn = connection();
    if (!conn || window == 0) return false;
    const xcb_atom_t protocols = atom(conn, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(conn, "WM_DELETE_WINDOW");
    // Only a window that lists WM_DELETE_WINDOW in WM_PROTOCOLS is asked to close; for any other
    // the call returns false and sends nothing.
    if (!windowsOf(property(conn, window, protocols, XCB_ATOM_ATOM)).contains(deleteWindow)) return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the event goes to the client that created the window; true means
    // the request was sent, not that the window closed.
    xcb_send_event(conn->c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(conn->c);
    return true;
}

void X11Windows::applyShowState(quint32 window, qint32 state)
{
    Connection *conn = connection();
    if (!conn || window == 0) return;
    // IconicState is 3 in WM_CHANGE_STATE; in _NET_WM_STATE and _NET_ACTIVE_WINDOW, 1 means "add"
    // and "sent by an application" respectively.
    constexpr uint32_t kIconicState = 3, kStateAdd = 1, kSourceApplication = 1;
    switch (state) {
    // Withdrawing takes the unmap plus a synthetic UnmapNotify sent to the root, so that the
    // window manager lets go of the window.
    case 0: // withdrawn: unmapped, and the window manager told so
        xcb_unmap_window(conn->c, window);
        {
            xcb_unmap_notify_event_t event{};
            event.response_type = XCB_UNMAP_NOTIFY;
            event.event = conn->root;
            event.window = window;
            xcb_send_event(conn->c, 0, conn->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&event));
        }
        break;
    // States 2 and 6 both iconify the window through WM_CHANGE_STATE.
    case 2:
    case 6:
        sendToRoot(conn, window, atom(conn, "WM_CHANGE_STATE"), {kIconicState});
        break;
    case 3:
        // Adds both maximized states in one request, then asks for activation so that the
        // maximized window also comes forward.
        sendToRoot(conn, window, atom(conn, "_NET_WM_STATE"),
                   {kStateAdd, atom(conn, "_NET_WM_STATE_MAXIMIZED_VERT"),
                    atom(conn, "_NET_WM_STATE_MAXIMIZED_HORZ"), kSourceApplication});
        sendToRoot(conn, window, atom(conn, "_NET_ACTIVE_WINDOW"), {kSourceApplication, XCB_CURRENT_TIME, 0});
        break;
    // State 1 only asks the window manager to activate the window.
    case 1:
        sendToRoot(conn, window, atom(conn, "_NET_ACTIVE_WINDOW"), {kSourceApplication, XCB_CURRENT_TIME, 0});
        break;
    default: // 4: shown as it opened, not brought forward
        break;
    }
    // Flushed because none of these requests waits for a reply.
    xcb_flush(conn->c);
}

} // namespace

void useX11Windows()
{
    // No display is opened here; the connection is made on the first call that needs one.
    WindowSystem::set(std::make_shared<X11Windows>());
}

} // namespace vexl
