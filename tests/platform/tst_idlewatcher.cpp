#include "platform/idlewatcher.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// Telling when no keyboard or mouse input came for the set time.
class TestIdleWatcher : public QObject
{
    Q_OBJECT

private slots:
    void toldOnceAfterTheTime()
    {
        IdleWatcher watcher;
        QSignalSpy idle(&watcher, &IdleWatcher::idle);
        watcher.setLimitSeconds(1);
        QTest::qWait(600);
        QCOMPARE(idle.size(), 0);
        QTRY_COMPARE(idle.size(), 1);
        QTest::qWait(1200);
        QCOMPARE(idle.size(), 1);
    }

    void inputStartsTheCountAgain()
    {
        QWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        IdleWatcher watcher;
        QSignalSpy idle(&watcher, &IdleWatcher::idle);
        watcher.setLimitSeconds(1);
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(400);
            QTest::keyClick(&widget, Qt::Key_Shift);
        }
        QCOMPARE(idle.size(), 0);
        QTRY_COMPARE(idle.size(), 1);
    }

    void neverAndPaused()
    {
        IdleWatcher watcher;
        QSignalSpy idle(&watcher, &IdleWatcher::idle);
        watcher.setLimitSeconds(0);
        QTest::qWait(1300);
        watcher.setLimitSeconds(1);
        watcher.pause();
        QTest::qWait(1300);
        QCOMPARE(idle.size(), 0);
        watcher.restart();
        QTRY_COMPARE(idle.size(), 1);
    }
};

QTEST_MAIN(TestIdleWatcher)
#include "tst_idlewatcher.moc"
