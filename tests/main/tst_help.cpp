/*
 * Drives the Help menu on a fresh MainWindow per test and reads the outcome from the shell
 * openings and the dialog log recorded under m.platform. The About box is modal, so its tests hand
 * a lambda to ModalAnswer before triggering the entry; the lambda inspects and closes the box, and
 * the assertions follow once trigger() has returned. aboutTexts turns the box into a list of
 * strings that can be compared as a whole.
 */
#include "mainwindow.h"

#include "settings.h"
#include "support/modalanswer.h"
#include "ui_frmAbout.h"

#include <QMenu>
#include <QScreen>
#include <QTest>

namespace
{

// What the About box shows, control by control.
QStringList aboutTexts(const TfrmAbout &about)
{
    const Ui::TfrmAbout &f = *about.form();
    // The order matters to the tests below: they read index 1 for the product name and index 6 for
    // Label2, the link.
    return {about.windowTitle(), f.ProductName->text(), f.Version->text(), f.Copyright->text(),
            f.Comments->text(),  f.Label1->text(),      f.Label2->text(),  f.OKButton->text()};
}

} // namespace

// The Help menu: the two documents through the shell and the About box.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void helpMenuEntries()
    {
        MainWindow m;
        QStringList captions;
        for (QAction *action : m.ui().mnuHelp->actions())
            captions << action->text();
        QCOMPARE(captions, (QStringList{"Manual", "FAQ", "About"}));
    }

    void documents_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("document");
        QTest::newRow("Manual") << "mnuManual"
                                << "document: Manual.htm";
        QTest::newRow("FAQ") << "mnuFAQ"
                             << "document: faq.htm";
    }

    // Neither document lies in the working directory: the program still says nothing.
    void documents()
    {
        QFETCH(QString, entry);
        QFETCH(QString, document);

        MainWindow m;
        // mid(10) cuts the ten characters of "document: ", which leaves Manual.htm or faq.htm,
        // looked up in the working directory.
        QVERIFY(!QFile::exists(document.mid(10)));
        m.select(m.item(1, 0));
        // Cleared so that the empty log expected below speaks only for the trigger.
        m.platform.dialogs.clearLog();
        m.window->findChild<QAction *>(entry)->trigger();

        QCOMPARE(m.platform.shell.opened(), QStringList{document});
        QCOMPARE(m.platform.dialogs.log(), QStringList());
        QCOMPARE(m.tree().currentItem(), m.item(1, 0));
        QCOMPARE(m.ui().lblLogin->text(), "reader");
        QVERIFY(!m.about->isVisible());
    }

    void aboutLinkOpensTheHomePageAndKeepsTheBox()
    {
        MainWindow m;
        const QString home = QString::fromUtf8(Settings::HomePageAddress);
        // Both results are taken inside the lambda, because the box is already closed when
        // trigger() returns.
        QStringList shownWhileOpen;
        bool openAfterLink = false;
        ModalAnswer answer([&](QWidget *dialog) {
            QCOMPARE(dialog, m.about.get());
            shownWhileOpen = aboutTexts(*m.about);
            QTest::mouseClick(m.about->form()->Label2, Qt::LeftButton);
            openAfterLink = dialog->isVisible();
            QTest::mouseClick(m.about->form()->OKButton, Qt::LeftButton);
        });
        m.ui().mnuAbout->trigger();

        QVERIFY(answer.answered());
        QVERIFY(openAfterLink);
        QCOMPARE(m.platform.shell.opened(), QStringList{home});
        QCOMPARE(shownWhileOpen.at(6), home);
        QVERIFY(!m.about->isVisible());
    }

    void aboutOpensAgainWithTheSameContent()
    {
        MainWindow m;
        QList<QStringList> shown;
        // The key is captured by value, since the parameter is gone when the returned lambda runs;
        // shown and m outlive both answers.
        const auto answerWith = [&](Qt::Key key) {
            return [&shown, &m, key](QWidget *) {
                shown << aboutTexts(*m.about);
                QTest::keyClick(m.about.get(), key);
            };
        };
        {
            // The enclosing block ends this answer before the next one is created, so each opening
            // meets just its own key.
            ModalAnswer answer(answerWith(Qt::Key_Return));
            m.ui().mnuAbout->trigger();
        }
        {
            ModalAnswer answer(answerWith(Qt::Key_Escape));
            m.ui().mnuAbout->trigger();
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1), shown.at(0));
        QCOMPARE(shown.at(0).at(1), "Tresmora");
        QCOMPARE(m.platform.shell.opened(), QStringList());
    }

    // Help > About opens the box in the middle of the screen, not of the main window.
    void aboutOpensCentredOnTheScreen()
    {
        MainWindow m;
        m.window->move(0, 0);
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        const QRect area = m.window->screen()->availableGeometry();
        // Guards the test itself: with both centres equal, a box centred on the window would pass
        // too.
        QVERIFY(m.window->frameGeometry().center() != area.center());
        // Starting far off makes the final check fail, at a length of 2000, if the lambda never
        // runs.
        QPoint offset(-1000, -1000);
        ModalAnswer answer([&](QWidget *dialog) {
            offset = dialog->frameGeometry().center() - area.center();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        m.ui().mnuAbout->trigger();
        // Halving an odd difference in size can shift the centre by one pixel, which is allowed.
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1, %2 off").arg(offset.x()).arg(offset.y())));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
