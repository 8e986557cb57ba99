#include "xwindows.h"

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace
{
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

constexpr char32_t ReturnKeysym = 0xff0d;

// A mapped window's Expose normally follows within the same burst of events; one mapped before
// its Exposure mask was selected never gets one, so after this long its map counts as shown.
constexpr auto ExposeGrace = std::chrono::milliseconds(200);

// Waits for the connection's socket until the deadline; false when it passed first.
bool waitReadable(xcb_connection_t *connection, Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    return poll(&fd, 1, int(left.count())) > 0;
}
} // namespace

TopLevelWatcher::TopLevelWatcher()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        m_error = "cannot open the X display";
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    // The windows already there are not the program's.
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr),
        &std::free);
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        m_seen.insert(children, children + xcb_query_tree_children_length(tree.get()));
    }
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program under test is started.
    if (auto *failed = xcb_request_check(
            m_connection,
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(failed);
        m_error = "cannot watch the root window";
    }
}

TopLevelWatcher::~TopLevelWatcher()
{
    xcb_disconnect(m_connection);
}

std::optional<ShownWindow> TopLevelWatcher::waitForNewWindow(Clock::time_point deadline)
{
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            handle(event, Clock::now());
            std::free(event);
        }
        if (m_pending && Clock::now() - m_pending->mapped > ExposeGrace) {
            m_ready = m_pending;
            m_pending.reset();
        }
        if (m_ready) {
            auto shown = m_ready;
            m_ready.reset();
            return shown;
        }
        if (xcb_connection_has_error(m_connection))
            return std::nullopt;
        const auto wakeUp =
            m_pending ? std::min(deadline, m_pending->mapped + ExposeGrace) : deadline;
        if (!waitReadable(m_connection, wakeUp) && Clock::now() >= deadline)
            return std::nullopt;
    }
}

void TopLevelWatcher::handle(xcb_generic_event_t *event, Clock::time_point at)
{
    switch (event->response_type & ~0x80) {
    case XCB_CREATE_NOTIFY: {
        const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
        if (created->parent != m_root || created->override_redirect)
            return;
        // Selected as soon as the window exists, so its first Expose is seen too.
        const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
        xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return;
    }
    case XCB_MAP_NOTIFY: {
        const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (mapped->event != m_root || mapped->override_redirect ||
            !m_seen.insert(mapped->window).second)
            return;
        if (m_pending) // a second window mapped before the first was exposed
            m_ready = m_pending;
        ShownWindow shown;
        shown.id = mapped->window;
        shown.mapped = at;
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, mapped->window),
                                   nullptr),
            &std::free);
        if (geometry) {
            shown.width = geometry->width;
            shown.height = geometry->height;
        }
        m_pending = shown;
        return;
    }
    case XCB_EXPOSE: {
        const auto *exposed = reinterpret_cast<xcb_expose_event_t *>(event);
        if (m_pending && m_pending->id == exposed->window) {
            m_pending->exposed = at;
            if (!m_ready) {
                m_ready = m_pending;
                m_pending.reset();
            }
        }
        return;
    }
    default:
        return;
    }
}

std::optional<Clock::time_point> TopLevelWatcher::typeLine(xcb_window_t window,
                                                           std::string_view text)
{
    if (!loadKeyboardMapping())
        return std::nullopt;
    // Without a window manager nothing gives the new window the focus; a user's click would.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    for (char c : text) {
        if (!sendKey(window, char32_t(static_cast<unsigned char>(c))))
            return std::nullopt;
    }
    const auto submitted = Clock::now();
    if (!sendKey(window, ReturnKeysym))
        return std::nullopt;
    return submitted;
}

bool TopLevelWatcher::loadKeyboardMapping()
{
    if (!m_keysyms.empty())
        return true;
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_firstKeycode = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, m_firstKeycode, count), nullptr),
        &std::free);
    if (!mapping)
        return false;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    m_perKey = mapping->keysyms_per_keycode;
    return m_perKey > 0;
}

// A synthetic press and release of the key that gives keysym, sent straight to the window: the
// core protocol needs no input extension for it. Printable ASCII keysyms equal their characters.
bool TopLevelWatcher::sendKey(xcb_window_t window, char32_t keysym)
{
    for (size_t i = 0; i < m_keysyms.size(); ++i) {
        const size_t level = i % size_t(m_perKey);
        if (level > 1 || m_keysyms[i] != keysym)
            continue;
        xcb_key_press_event_t key{};
        key.detail = xcb_keycode_t(m_firstKeycode + int(i / size_t(m_perKey)));
        key.time = XCB_CURRENT_TIME;
        key.root = m_root;
        key.event = window;
        key.child = XCB_WINDOW_NONE;
        key.same_screen = 1;
        key.state = level == 1 ? XCB_MOD_MASK_SHIFT : 0;
        for (uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            key.response_type = type;
            xcb_send_event(m_connection, false, window,
                           type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS
                                                 : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char *>(&key));
        }
        xcb_flush(m_connection);
        return true;
    }
    return false;
}
