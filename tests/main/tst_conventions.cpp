#include "mainwindow.h"

#include "options/frmOptions.h"
#include "support/modalanswer.h"
#include "ui_frmOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

// What a desktop user expects of any program: Ctrl+F to search, starting at log-in, and the close
// box hiding to the tray when asked.
class TestConventions : public QObject
{
    Q_OBJECT

    static void showActive(MainWindow &m)
    {
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        m.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.window.get()));
        m.platform.dialogs.clearLog();
    }

    // Opens Options, runs change on its form and presses OK.
    static void changeOptions(MainWindow &m, const std::function<void(Ui::TfrmOptions *)> &change)
    {
        ModalAnswer answer([&](QWidget *dialog) {
            Ui::TfrmOptions *ui = qobject_cast<TfrmOptions *>(dialog)->form();
            change(ui);
            QTest::mouseClick(ui->btnBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        m.ui().mnuOptions->trigger();
    }

    // The user's close box, as the window system asks for it.
    static void closeBox(const MainWindow &m) { m.window->windowHandle()->close(); }

private slots:
    void ctrlFGoesToTheSearchBox()
    {
        MainWindow m;
        showActive(m);
        m.ui().edtKeyword->setText(QStringLiteral("mail"));
        m.ui().treCntn->setFocus();
        QTRY_VERIFY(m.ui().treCntn->hasFocus());
        QTest::keyClick(m.ui().treCntn, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(m.ui().edtKeyword->hasFocus());
        QCOMPARE(m.ui().edtKeyword->selectedText(), "mail");
        // Typing replaces the old keyword.
        QTest::keyClicks(m.ui().edtKeyword, QStringLiteral("bank"));
        QCOMPARE(m.ui().edtKeyword->text(), "bank");
    }

    void startAtLoginWritesAndRemovesTheAutostartEntry()
    {
        MainWindow m;
        m.platform.dialogs.clearLog();
        const QString entry =
            m.platform.settingsDir.filePath(QStringLiteral("autostart/tresmora.desktop"));
        QCOMPARE(m.platform.settings.autostartEntry(), entry);
        changeOptions(m, [](Ui::TfrmOptions *ui) {
            QCOMPARE(ui->cbStartAtLogin->text(), "Start Tresmora when I log in");
            QVERIFY(!ui->cbStartAtLogin->isChecked());
            QTest::mouseClick(ui->cbStartAtLogin, Qt::LeftButton);
        });
        QVERIFY(QFile::exists(entry));
        const QSettings desktopEntry(entry, QSettings::IniFormat);
        QCOMPARE(desktopEntry.value("Desktop Entry/Type").toString(), "Application");
        QCOMPARE(desktopEntry.value("Desktop Entry/Exec").toString(), "tresmora-launch");
        QCOMPARE(desktopEntry.value("Desktop Entry/Name").toString(), "Tresmora");

        // The entry itself is the setting: the next start sees it, and unticking removes it.
        QVERIFY(UserSettings(m.platform.settings.path()).desktop().StartAtLogin);
        changeOptions(m, [](Ui::TfrmOptions *ui) {
            QVERIFY(ui->cbStartAtLogin->isChecked());
            QTest::mouseClick(ui->cbStartAtLogin, Qt::LeftButton);
        });
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!m.platform.settings.desktop().StartAtLogin);
        QCOMPARE(m.platform.dialogs.log().join('\n'), QString());
    }

    void autostartEntryThatCannotBeWrittenIsTold()
    {
        MainWindow m;
        // A file where the autostart folder should be.
        QVERIFY(writeAllTo(m.platform.settingsDir.filePath(QStringLiteral("autostart")), "x"));
        m.platform.dialogs.expectMessage(
            OptionsText::AutostartNotSaved().arg(m.platform.settings.autostartEntry()));
        changeOptions(
            m, [](Ui::TfrmOptions *ui) { QTest::mouseClick(ui->cbStartAtLogin, Qt::LeftButton); });
        QVERIFY(!m.platform.settings.desktop().StartAtLogin);
    }

    void closeToTrayIsOfferedOnlyWithATray()
    {
        MainWindow m;
        const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
        changeOptions(m, [&](Ui::TfrmOptions *ui) {
            QCOMPARE(ui->cbCloseToTray->text(), "Closing the window hides it to the tray");
            QVERIFY(!ui->cbCloseToTray->isChecked());
            QCOMPARE(ui->cbCloseToTray->isEnabled(), tray);
            if (tray)
                QTest::mouseClick(ui->cbCloseToTray, Qt::LeftButton);
        });
        QSettings file(m.platform.settings.path(), QSettings::IniFormat);
        QCOMPARE(file.value("Desktop/CloseHidesToTray").toBool(), tray);
    }

    // The tray tells at a glance that the records are locked.
    void trayShowsTheLock()
    {
        MainWindow m;
        QVERIFY(m.window->trayIcon());
        const QImage usual = m.window->trayIcon()->icon().pixmap(32, 32).toImage();
        m.ui().mnuLock->trigger();
        QVERIFY(m.window->locked());
        QVERIFY(m.window->trayIcon()->icon().pixmap(32, 32).toImage() != usual);
        m.platform.dialogs.expectInput(StartupText::Caption(), StartupText::InputEntry(),
                                       MainWindow::Password);
        m.ui().mnuUnlock->trigger();
        QTRY_VERIFY(!m.window->locked());
        QCOMPARE(m.window->trayIcon()->icon().pixmap(32, 32).toImage(), usual);
    }

    void closeBox_data()
    {
        QTest::addColumn<bool>("hidesToTray");
        QTest::newRow("option off: ends") << false;
        QTest::newRow("option on: hides") << true;
    }

    void closeBox()
    {
        QFETCH(bool, hidesToTray);
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("needs a system tray");
        MainWindow m;
        QVERIFY(m.platform.settings.setDesktop({false, hidesToTray}));
        showActive(m);
        QSignalSpy closed(m.window.get(), &TfrmMain::closed);
        closeBox(m);
        if (hidesToTray) {
            QTRY_VERIFY(!m.window->isVisible());
            QCOMPARE(closed.size(), 0);
            QVERIFY(m.window->trayIcon()->isVisible());
            QVERIFY(m.ui().mnuShowApp->isEnabled());
            // File > Exit still ends the program.
            m.ui().mnuShowApp->trigger();
            QTRY_VERIFY(m.window->isVisible());
            m.ui().mnuExit->trigger();
        }
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(m.window->trayIcon(), nullptr);
    }
};

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
