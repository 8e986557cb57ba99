#include "taskbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef TRESMORA_HAVE_XCB
#include <QList>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace
{

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// Only the xcb platform's windows are X windows; offscreen may hold an X connection of its own.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                            &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Keeps one window's skip-taskbar hint. The window manager drops _NET_WM_STATE whenever the window
// is hidden, so the hint is written again before every show; Qt keeps atoms it finds there.
class SkipTaskbarHint : public QObject
{
    Q_OBJECT

public:
    SkipTaskbarHint(QWidget *window, xcb_connection_t *connection)
        : QObject(window), m_window(window), m_connection(connection),
          m_state(internAtom(connection, "_NET_WM_STATE")),
          m_skipTaskbar(internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"))
    {
        window->installEventFilter(this);
    }

    static SkipTaskbarHint *of(QWidget *window, xcb_connection_t *connection)
    {
        if (auto *hint =
                window->findChild<SkipTaskbarHint *>(QString(), Qt::FindDirectChildrenOnly))
            return hint;
        return new SkipTaskbarHint(window, connection);
    }

    void setSkip(bool skip)
    {
        m_skip = skip;
        if (!m_window->windowHandle())
            return; // written at the first show
        if (m_window->isVisible())
            askWindowManager();
        else
            writeProperty();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends the non-spontaneous show event before it maps the window.
        if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous())
            writeProperty();
        return false;
    }

private:
    xcb_window_t xcbWindow() const { return static_cast<xcb_window_t>(m_window->winId()); }

    // For a window that is not mapped: the window manager reads the property when it maps it.
    void writeProperty()
    {
        if (m_state == XCB_ATOM_NONE || m_skipTaskbar == XCB_ATOM_NONE)
            return;
        const xcb_window_t window = xcbWindow();
        const auto cookie =
            xcb_get_property(m_connection, false, window, m_state, XCB_ATOM_ATOM, 0, 1024);
        XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        QList<xcb_atom_t> atoms;
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            atoms = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
        }
        atoms.removeAll(m_skipTaskbar);
        if (m_skip)
            atoms.append(m_skipTaskbar);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.constData());
        xcb_flush(m_connection);
    }

    // For a mapped window the window manager owns the property; it takes requests on the root.
    void askWindowManager()
    {
        if (m_state == XCB_ATOM_NONE || m_skipTaskbar == XCB_ATOM_NONE)
            return;
        const xcb_window_t window = xcbWindow();
        XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr),
            &std::free);
        if (!geometry)
            return;

        constexpr uint32_t Remove = 0;
        constexpr uint32_t Add = 1;
        constexpr uint32_t FromApplication = 1;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_state;
        message.data.data32[0] = m_skip ? Add : Remove;
        message.data.data32[1] = m_skipTaskbar;
        message.data.data32[3] = FromApplication;
        xcb_send_event(m_connection, false, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

    QWidget *m_window;
    xcb_connection_t *m_connection;
    xcb_atom_t m_state;
    xcb_atom_t m_skipTaskbar;
    bool m_skip = false;
};

} // namespace

void DesktopTaskbar::setEntryVisible(QWidget *window, bool visible)
{
    xcb_connection_t *connection = x11Connection();
    if (!window || !connection)
        return;
    SkipTaskbarHint::of(window->window(), connection)->setSkip(!visible);
}

#include "taskbar.moc"

#else

void DesktopTaskbar::setEntryVisible(QWidget *, bool) {}

#endif
