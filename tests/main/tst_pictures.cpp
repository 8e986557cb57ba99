// The program's pictures are drawn at every size they are shown at: the window's and the About
// box's icon, the tray's, and the tree's node pictures, sharp at any scale of the desktop.
#include "mainwindow.h"

#include <QImageReader>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // Each picture is drawn, not scaled, at the sizes a desktop shows it at; without Qt's SVG
    // icon engine (libqt6svg6) none of them is drawn at all.
    void drawnAtEverySize_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("size");
        const std::pair<const char *, QList<int>> pictures[] = {
            {":/tresmora.svg", {16, 24, 32, 48, 64, 128, 256}},
            {":/folder-closed.svg", {16, 32, 48}},
            {":/folder-open.svg", {16, 32, 48}},
            {":/page.svg", {16, 32, 48}},
        };
        for (const auto &[resource, sizes] : pictures) {
            for (int size : sizes)
                QTest::addRow("%s at %d px", resource, size)
                    << QString::fromLatin1(resource) << size;
        }
    }
    void drawnAtEverySize()
    {
        QFETCH(QString, resource);
        QFETCH(int, size);
        QImageReader reader(resource);
        reader.setScaledSize(QSize(size, size));
        const QImage drawn = reader.read();
        QVERIFY2(!drawn.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(drawn.size(), QSize(size, size));
        const QIcon icon(resource);
        QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
        // The icon draws as the picture does, not a smaller picture enlarged.
        QCOMPARE(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }

    // The tray's picture beside the data files holds a picture drawn for every tray size, up to
    // twice the common ones.
    void trayPictureHoldsEveryTraySize()
    {
        QImageReader reader(QStringLiteral(":/tresIcon.ico"));
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            sizes << reader.read().width();
        }
        for (int size : {16, 22, 24, 32, 48, 64, 128})
            QVERIFY2(sizes.contains(size),
                     qPrintable(QStringLiteral("no %1 px picture").arg(size)));
    }

    // The tree keeps its pictures at 16 pixels at the designed scale.
    void treePicturesAtTheirSize()
    {
        MainWindow m;
        QCOMPARE(m.tree().iconSize(), QSize(16, 16));
        const QIcon shown = m.group(0)->icon(0);
        QCOMPARE(shown.pixmap(m.tree().iconSize()).size(), QSize(16, 16));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
