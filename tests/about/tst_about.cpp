#include "about/frmAbout.h"
#include "settings.h"
#include "support/recordingshell.h"
#include "ui_frmAbout.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The About box: its content, its link and its ways to close.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void content_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("product") << "ProductName"
                                 << "Tresmora";
        QTest::newRow("version") << "Version"
                                 << "Version 1.0";
        QTest::newRow("home label") << "Label1"
                                    << "Home:";
        QTest::newRow("link") << "Label2" << QString::fromUtf8(Settings::HomePageAddress);
    }

    void content()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        RecordingShell shell;
        TfrmAbout about(shell);
        auto *label = about.findChild<QLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    void looks()
    {
        RecordingShell shell;
        TfrmAbout about(shell);
        const Ui::TfrmAbout &f = *about.form();
        QCOMPARE(about.windowTitle(), "About");
        QCOMPARE(about.size(), QSize(298, 213));
        QVERIFY(!f.Copyright->text().isEmpty());
        QVERIFY(!f.Comments->text().isEmpty());
        QCOMPARE(f.OKButton->text(), "OK");
        QVERIFY(f.OKButton->isDefault());
        QCOMPARE(f.Label2->cursor().shape(), Qt::PointingHandCursor);
        // The same picture as the main window's icon.
        const QPixmap picture = f.ProgramIcon->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(imageOf(picture),
                 imageOf(QIcon(QStringLiteral(":/tresmora.svg")).pixmap(picture.size())));
    }

    void linkOpensTheHomePageAndKeepsTheBoxOpen()
    {
        RecordingShell shell;
        TfrmAbout about(shell);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.form()->Label2, Qt::RightButton);
        QCOMPARE(shell.opened(), QStringList());
        QTest::mouseClick(about.form()->Label2, Qt::LeftButton);
        QCOMPARE(shell.opened(), QStringList{QString::fromUtf8(Settings::HomePageAddress)});
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.form()->Label1, Qt::LeftButton);
        QCOMPARE(shell.opened().size(), 1);
    }

    // A press on the link taken off it before the release is no click.
    void releaseOffTheLinkOpensNothing()
    {
        RecordingShell shell;
        TfrmAbout about(shell);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QLabel *link = about.form()->Label2;
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, -10));
        QCOMPARE(shell.opened(), QStringList());
        QVERIFY(about.isVisible());
    }

    void closes_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("OK button") << false;
        QTest::newRow("Enter key") << true;
    }

    void closes()
    {
        QFETCH(bool, byEnter);
        RecordingShell shell;
        TfrmAbout about(shell);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        if (byEnter)
            QTest::keyClick(&about, Qt::Key_Return);
        else
            QTest::mouseClick(about.form()->OKButton, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QCOMPARE(shell.opened(), QStringList());
    }

    // The box opens in the middle of the screen the main window is on, wherever the window is,
    // and again so when it was moved before it was closed.
    void opensCentredOnTheScreenOfItsWindow_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("windowAt"); // from the screen's top left corner
        QTest::newRow("first screen, window in a corner") << 0 << QPoint(10, 10);
        QTest::newRow("first screen, window at the bottom right") << 0 << QPoint(420, 330);
        QTest::newRow("second screen") << 1 << QPoint(100, 40);
    }

    void opensCentredOnTheScreenOfItsWindow()
    {
        QFETCH(int, screen);
        QFETCH(QPoint, windowAt);
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screen >= screens.size())
            QSKIP("this platform shows only one screen");
        const QRect area = screens.at(screen)->availableGeometry();

        QWidget window; // stands in for the main window
        window.resize(360, 250);
        window.move(area.topLeft() + windowAt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen(), screens.at(screen));

        RecordingShell shell;
        TfrmAbout about(shell, &window);
        for (int opening = 1; opening <= 2; ++opening) {
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            QCOMPARE(about.screen(), screens.at(screen));
            const QPoint offset = about.frameGeometry().center() - area.center();
            QVERIFY2(offset.manhattanLength() <= 1,
                     qPrintable(QStringLiteral("opening %1: the box's middle is %2, %3 off the "
                                               "screen's")
                                    .arg(opening)
                                    .arg(offset.x())
                                    .arg(offset.y())));
            about.move(about.pos() + QPoint(37, 23));
            about.hide();
        }
    }
};

// Two screens side by side under the offscreen platform, so that the screen of the main window is
// not simply the first one.
int main(int argc, char *argv[])
{
    QTemporaryDir config;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && config.isValid()) {
        const QString path = config.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(R"({"screens": [
                {"name": "first", "x": 0, "y": 0, "width": 800, "height": 600,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "second", "x": 800, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0) {
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    QApplication app(argc, argv);
    TestAbout test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_about.moc"
