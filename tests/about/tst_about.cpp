#include "about/frmAbout.h"
#include "settings.h"
#include "support/recordingshell.h"
#include "ui_frmAbout.h"

#include <QImage>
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
                 imageOf(QIcon(QStringLiteral(":/tresIcon.ico")).pixmap(picture.size())));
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
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
