#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using Clock = std::chrono::steady_clock;

// A top-level window that appeared on the display, with when it was mapped and first exposed.
struct ShownWindow {
    xcb_window_t id = XCB_WINDOW_NONE;
    Clock::time_point mapped;
    std::optional<Clock::time_point> exposed; // missing when it was mapped before it was watched
    int width = 0;
    int height = 0;
};

// Watches the top-level windows of one X display and answers them with typed keys, from outside
// the program under test, so that program needs no change to be timed.
class TopLevelWatcher
{
public:
    TopLevelWatcher();
    ~TopLevelWatcher();
    TopLevelWatcher(const TopLevelWatcher &) = delete;
    TopLevelWatcher &operator=(const TopLevelWatcher &) = delete;

    // Empty when the display could be opened and watched, else the reason.
    const std::string &error() const { return m_error; }

    // The next top-level window mapped that was not mapped before, once exposed; none at the
    // deadline. Windows that bypass the window manager (menus, tool tips) are not counted.
    std::optional<ShownWindow> waitForNewWindow(Clock::time_point deadline);

    // Gives the window the input focus and sends it the keys of text, then Return; returns when
    // Return was sent, or none when a character has no key.
    std::optional<Clock::time_point> typeLine(xcb_window_t window, std::string_view text);

private:
    void handle(xcb_generic_event_t *event, Clock::time_point at);
    bool sendKey(xcb_window_t window, char32_t keysym);
    bool loadKeyboardMapping();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    std::string m_error;
    std::set<xcb_window_t> m_seen;
    std::vector<xcb_keysym_t> m_keysyms; // per key code from m_firstKeycode, m_perKey each
    int m_firstKeycode = 0;
    int m_perKey = 0;
    std::optional<ShownWindow> m_pending; // mapped, its Expose not yet read
    std::optional<ShownWindow> m_ready;   // mapped and exposed, not yet handed out
};
