#include "platform/lockedtrayicon.h"

#include <QSystemTrayIcon>
#include <QTest>

// The locked tray picture: a padlock drawn at each size, the rest of the picture as it was.
class TestLockedTrayIcon : public QObject
{
    Q_OBJECT

    static QIcon plain()
    {
        QPixmap blue(128, 128);
        blue.fill(QColor(30, 60, 200));
        return QIcon(blue);
    }

private slots:
    void padlockAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 44, 48, 64, 96, 128})
            QTest::addRow("%d px", size) << size;
    }

    void padlockAtEachSize()
    {
        QFETCH(int, size);
        const QIcon locked = withPadlock(plain());
        QVERIFY(locked.availableSizes().contains(QSize(size, size)));
        const QImage image = locked.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The upper left corner is the picture; the lower right holds the lock's body.
        QCOMPARE(image.pixelColor(1, 1), QColor(30, 60, 200));
        const QColor lock = image.pixelColor(size - size * 4 / 16, size - size * 2 / 16);
        QVERIFY2(lock != QColor(30, 60, 200), qPrintable(lock.name()));
    }

    void trayShowsTheLockAndGoesBack()
    {
        QSystemTrayIcon tray(plain());
        const QImage usual = tray.icon().pixmap(32, 32).toImage();
        showLockOnTray(&tray, true);
        QVERIFY(tray.icon().pixmap(32, 32).toImage() != usual);
        showLockOnTray(&tray, true);
        showLockOnTray(&tray, false);
        QCOMPARE(tray.icon().pixmap(32, 32).toImage(), usual);
    }
};

QTEST_MAIN(TestLockedTrayIcon)
#include "tst_lockedtrayicon.moc"
