#include "platform/taskbar.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

// The hint only exists on X11; CTest runs this once more under Xvfb with the xcb platform.
class TestTaskbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hintIsWrittenBeforeTheWindowIsShown();
    void hintIsWrittenAgainAtEveryShow();
    void shownEntryLosesTheHint();
    void shownWindowAsksTheWindowManager_data();
    void shownWindowAsksTheWindowManager();

private:
    bool hasSkipHint(QWidget &window);

    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_skipTaskbar = XCB_ATOM_NONE;
    DesktopTaskbar m_taskbar;
};

namespace
{

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, false, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t xcbWindow(QWidget &window)
{
    return static_cast<xcb_window_t>(window.winId());
}

} // namespace

void TestTaskbar::initTestCase()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection())
        QSKIP("needs X11");
    m_connection = x11->connection();
    m_state = atom(m_connection, "_NET_WM_STATE");
    m_skipTaskbar = atom(m_connection, "_NET_WM_STATE_SKIP_TASKBAR");
}

bool TestTaskbar::hasSkipHint(QWidget &window)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, false, xcbWindow(window), m_state,
                                                XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_ATOM)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, m_skipTaskbar) != atoms + count;
}

void TestTaskbar::hintIsWrittenBeforeTheWindowIsShown()
{
    QWidget window;
    m_taskbar.setEntryVisible(&window, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(hasSkipHint(window));
}

void TestTaskbar::hintIsWrittenAgainAtEveryShow()
{
    QWidget window;
    m_taskbar.setEntryVisible(&window, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hide();
    // What a window manager does when the window is withdrawn.
    xcb_delete_property(m_connection, xcbWindow(window), m_state);
    xcb_flush(m_connection);
    QVERIFY(!hasSkipHint(window));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(hasSkipHint(window));
}

void TestTaskbar::shownEntryLosesTheHint()
{
    QWidget window;
    m_taskbar.setEntryVisible(&window, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hide();

    m_taskbar.setEntryVisible(&window, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!hasSkipHint(window));
}

void TestTaskbar::shownWindowAsksTheWindowManager_data()
{
    QTest::addColumn<bool>("visible");
    QTest::newRow("hide the entry") << false;
    QTest::newRow("show the entry") << true;
}

void TestTaskbar::shownWindowAsksTheWindowManager()
{
    QFETCH(bool, visible);

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Stand in for the window manager, which alone receives requests sent to the root.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> manager(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    QVERIFY(!xcb_connection_has_error(manager.get()));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(manager.get())).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    Reply<xcb_generic_error_t> error(
        xcb_request_check(manager.get(), xcb_change_window_attributes_checked(
                                             manager.get(), root, XCB_CW_EVENT_MASK, &mask)),
        &std::free);
    if (error)
        QSKIP("a window manager is running");

    m_taskbar.setEntryVisible(&window, visible);

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(manager.get()), &std::free);
        if (!event) {
            QTest::qWait(10);
            continue;
        }
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            continue;
        const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event.get());
        QCOMPARE(message->window, xcbWindow(window));
        QCOMPARE(message->type, m_state);
        QCOMPARE(message->data.data32[0], visible ? 0u : 1u); // remove or add
        QCOMPARE(message->data.data32[1], m_skipTaskbar);
        return;
    }
    QFAIL("the window manager was not asked");
}

QTEST_MAIN(TestTaskbar)
#include "tst_taskbar.moc"
