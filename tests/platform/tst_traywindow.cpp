#include "platform/traywindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class TestTrayWindow : public QObject
{
    Q_OBJECT

private slots:
    void minimisingTellsAndHidesWhenAsked_data();
    void minimisingTellsAndHidesWhenAsked();
    void otherStateChangesAreNotMinimising();
    void windowRestoredBeforeTheHideStaysShown();
    void restoreBringsTheWindowBackAsItWas_data();
    void restoreBringsTheWindowBackAsItWas();
};

void TestTrayWindow::minimisingTellsAndHidesWhenAsked_data()
{
    QTest::addColumn<bool>("hides");
    QTest::newRow("with a tray icon") << true;
    QTest::newRow("without a tray icon") << false;
}

void TestTrayWindow::minimisingTellsAndHidesWhenAsked()
{
    QFETCH(bool, hides);

    QWidget window;
    MinimiseWatcher watcher(&window);
    watcher.setHidesWindow(hides);
    QSignalSpy minimised(&watcher, &MinimiseWatcher::minimised);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.setWindowState(Qt::WindowMinimized);
    QCOMPARE(minimised.size(), 1);
    if (hides) {
        QTRY_VERIFY(!window.isVisible());
    } else {
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
    }
    QCOMPARE(minimised.size(), 1);
}

void TestTrayWindow::otherStateChangesAreNotMinimising()
{
    QWidget window;
    MinimiseWatcher watcher(&window);
    watcher.setHidesWindow(true);
    QSignalSpy minimised(&watcher, &MinimiseWatcher::minimised);
    window.show();

    window.setWindowState(Qt::WindowMaximized);
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    window.setWindowState(Qt::WindowNoState);
    QCOMPARE(minimised.size(), 1);
}

void TestTrayWindow::windowRestoredBeforeTheHideStaysShown()
{
    QWidget window;
    MinimiseWatcher watcher(&window);
    watcher.setHidesWindow(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
}

void TestTrayWindow::restoreBringsTheWindowBackAsItWas_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("hidden in the tray") << false << true << true;
    QTest::newRow("hidden in the tray, maximised") << true << true << true;
    QTest::newRow("minimised, no tray") << false << true << false;
    QTest::newRow("shown") << false << false << false;
    QTest::newRow("shown maximised") << true << false << false;
}

void TestTrayWindow::restoreBringsTheWindowBackAsItWas()
{
    QFETCH(bool, maximised);
    QFETCH(bool, minimised);
    QFETCH(bool, hidden);

    QWidget window;
    const QRect place(40, 50, 300, 200);
    window.setGeometry(place);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (maximised)
        window.setWindowState(Qt::WindowMaximized);
    const QRect before = window.geometry();
    if (minimised)
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    if (hidden)
        window.hide();

    restoreWindow(&window);

    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QCOMPARE(window.isMaximized(), maximised);
    QCOMPARE(window.geometry(), before);
}

QTEST_MAIN(TestTrayWindow)
#include "tst_traywindow.moc"
