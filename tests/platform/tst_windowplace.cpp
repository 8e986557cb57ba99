#include "platform/usersettings.h"
#include "platform/windowplace.h"
#include "testdir.h"

#include <QTest>
#include <QWidget>

// A window's size and place kept in the options file across starts.
class TestWindowPlace : public QObject
{
    Q_OBJECT

private slots:
    void firstStartOpensAtTheDefaultPlace()
    {
        TestDir dir;
        UserSettings settings(dir.file("tresmora.conf"));
        QWidget window;
        window.resize(570, 441);
        new WindowPlace(&window, settings, QPoint(188, 75));
        QCOMPARE(window.pos(), QPoint(188, 75));
        QCOMPARE(window.size(), QSize(570, 441));
    }

    void placeComesBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("hidden") << "hide";
        QTest::newRow("closed") << "close";
    }

    void placeComesBackAtTheNextStart()
    {
        QFETCH(QString, how);
        TestDir dir;
        const QRect place(QPoint(260, 140), QSize(720, 530));
        {
            UserSettings settings(dir.file("tresmora.conf"));
            QWidget window;
            new WindowPlace(&window, settings, QPoint(188, 75));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(place);
            QTRY_COMPARE(window.geometry(), place);
            if (how == "hide")
                window.hide();
            else
                window.close();
        }
        UserSettings settings(dir.file("tresmora.conf"));
        QWidget window;
        new WindowPlace(&window, settings, QPoint(188, 75));
        QCOMPARE(window.geometry(), place);
    }

    void damagedValueGivesTheDefaultPlace()
    {
        TestDir dir;
        QVERIFY(writeAllTo(dir.file("tresmora.conf"), "[Window]\nMainGeometry=garbage\n"));
        UserSettings settings(dir.file("tresmora.conf"));
        QWidget window;
        window.resize(570, 441);
        new WindowPlace(&window, settings, QPoint(188, 75));
        QCOMPARE(window.pos(), QPoint(188, 75));
        QCOMPARE(window.size(), QSize(570, 441));
    }

    // The other options in the file are left as they were.
    void keepingThePlaceKeepsTheOptions()
    {
        TestDir dir;
        QVERIFY(writeAllTo(dir.file("tresmora.conf"), "[Security]\nClearClipboardSeconds=30\n"));
        {
            UserSettings settings(dir.file("tresmora.conf"));
            QWidget window;
            new WindowPlace(&window, settings, QPoint(188, 75));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.hide();
        }
        const UserSettings settings(dir.file("tresmora.conf"));
        QCOMPARE(settings.security().ClearClipboardSeconds, 30);
        QVERIFY(!settings.mainWindowGeometry().isEmpty());
    }
};

QTEST_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
