#include "platform/clipboard.h"
#include "platform/onelineedit.h"
#include "platform/secretfields.h"
#include "support/recordingclipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <functional>

// The program's copies leave the clipboard after the set time or when told, and only while the
// clipboard still holds exactly them; on the desktop's own clipboard too.
class TestClipboardForgetter : public QObject
{
    Q_OBJECT

    // Opens edit's own menu and triggers the entry captioned caption in it.
    static void chooseFromMenu(QLineEdit *edit, const QString &caption)
    {
        bool chosen = false;
        QTimer::singleShot(50, edit, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu) {
                for (QAction *action : menu->actions()) {
                    if (action->text().section(u'\t', 0, 0).remove(u'&') == caption) {
                        chosen = true;
                        action->trigger();
                    }
                }
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &event);
        // The edit pops its menu up without waiting for it.
        QTRY_VERIFY(chosen);
    }

    // What wl-paste reads from the compositor's clipboard.
    static QString wlPaste()
    {
        QProcess paste;
        paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
        // The program itself serves the text it offers, so its events must run meanwhile.
        if (!QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 5000))
            return QStringLiteral("(wl-paste did not finish)");
        return QString::fromUtf8(paste.readAllStandardOutput());
    }

    // A press of the pointer into the window, which gives the program the input serial a
    // compositor asks of a new clipboard text.
    static void pressIntoWindow()
    {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("400"),
                           QStringLiteral("300"), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(300);
    }

private slots:
    void clearsAfterTheTime_data()
    {
        QTest::addColumn<bool>("secret");
        QTest::newRow("password") << true;
        QTest::newRow("login") << false;
    }

    void clearsAfterTheTime()
    {
        QFETCH(bool, secret);
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        QElapsedTimer timer;
        timer.start();
        secret ? forgetter.copySecret(QStringLiteral("s3cret"))
               : forgetter.copyText(QStringLiteral("me@home"));
        QTest::qWait(600);
        QVERIFY(!clipboard.text().isEmpty());
        QTRY_COMPARE(clipboard.clears(), 1);
        QVERIFY(timer.elapsed() >= 1000);
        QVERIFY(clipboard.text().isEmpty());
        QVERIFY(!forgetter.holdsCopy());
    }

    void newCopyStartsTheTimeAgain()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        forgetter.copyText(QStringLiteral("first"));
        QTest::qWait(700);
        forgetter.copySecret(QStringLiteral("second"));
        QTest::qWait(700);
        QCOMPARE(clipboard.text(), "second");
        QTRY_COMPARE(clipboard.clears(), 1);
    }

    void whatTheUserCopiedStays()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        forgetter.copySecret(QStringLiteral("s3cret"));
        clipboard.copyFromElsewhere(QStringLiteral("mine"));
        QTest::qWait(1300);
        QCOMPARE(clipboard.text(), "mine");
        forgetter.forget();
        QCOMPARE(clipboard.text(), "mine");
        QCOMPARE(clipboard.clears(), 0);
    }

    void neverMeansOnlyWhenTold()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(0);
        forgetter.copySecret(QStringLiteral("s3cret"));
        QTest::qWait(300);
        QCOMPARE(clipboard.text(), "s3cret");
        forgetter.forget();
        QCOMPARE(clipboard.text(), "");
        // Told again with nothing of ours there: nothing happens.
        forgetter.forget();
        QCOMPARE(clipboard.clears(), 1);
    }

    // The desktop's clipboard, with the shortest time the options allow.
    void systemClipboard()
    {
        SystemClipboard system;
        ClipboardForgetter forgetter(system);
        forgetter.setClearAfterSeconds(1);
        forgetter.copySecret(QStringLiteral("s3cret"));
        QCOMPARE(QGuiApplication::clipboard()->text(), "s3cret");
        QTRY_VERIFY(QGuiApplication::clipboard()->text().isEmpty());

        forgetter.copyText(QStringLiteral("me@home"));
        QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
        QTest::qWait(1300);
        QCOMPARE(QGuiApplication::clipboard()->text(), "mine");
    }

    // Lowering the time in Options reaches the copy already made: a copy older than the new
    // time goes at once, a younger one when it reaches it; "never" leaves it to forget().
    void newTimeAppliesToTheCopyMade_data()
    {
        QTest::addColumn<int>("waitBefore");
        QTest::addColumn<int>("newSeconds");
        QTest::addColumn<int>("clearedBefore");
        QTest::addColumn<int>("clearedAfter");
        QTest::newRow("older than the new time") << 1100 << 1 << 300 << 1000;
        QTest::newRow("younger than the new time") << 200 << 2 << 2500 << 1800;
        QTest::newRow("never") << 200 << 0 << -1 << 0;
    }

    void newTimeAppliesToTheCopyMade()
    {
        QFETCH(int, waitBefore);
        QFETCH(int, newSeconds);
        QFETCH(int, clearedBefore);
        QFETCH(int, clearedAfter);
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(30);
        QElapsedTimer sinceCopy;
        sinceCopy.start();
        forgetter.copySecret(QStringLiteral("s3cret"));
        QTest::qWait(waitBefore);
        forgetter.setClearAfterSeconds(newSeconds);
        if (clearedBefore < 0) {
            QTest::qWait(1500);
            QCOMPARE(clipboard.clears(), 0);
            QVERIFY(forgetter.holdsCopy());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(clipboard.clears(), 1, 5000);
        QVERIFY2(sinceCopy.elapsed() < waitBefore + clearedBefore,
                 qPrintable(QString::number(sinceCopy.elapsed())));
        QVERIFY(sinceCopy.elapsed() >= clearedAfter);
        QCOMPARE(clipboard.text(), QString());
    }

    // Every way of copying out of a field marked secret goes through the forgetter as a secret,
    // so it is cleared and carries the hint; nothing goes around it onto the desktop's clipboard.
    void secretFieldCopies_data()
    {
        QTest::addColumn<std::function<void(QLineEdit *)>>("copy");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("left");
        const auto keys = [](QKeySequence::StandardKey key) {
            return std::function<void(QLineEdit *)>([key](QLineEdit *edit) {
                const QKeySequence sequence(key);
                QTest::keyClick(edit, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
            });
        };
        const auto menu = [](const char *name) {
            return std::function<void(QLineEdit *)>(
                [name](QLineEdit *edit) { chooseFromMenu(edit, QString::fromLatin1(name)); });
        };
        QTest::newRow("Ctrl+C") << keys(QKeySequence::Copy) << false << "pre-s3cret";
        QTest::newRow("Ctrl+Insert") << std::function<void(QLineEdit *)>([](QLineEdit *edit) {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
        }) << false << "pre-s3cret";
        QTest::newRow("Ctrl+X") << keys(QKeySequence::Cut) << false << "pre-";
        QTest::newRow("Shift+Delete") << std::function<void(QLineEdit *)>([](QLineEdit *edit) {
            QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
        }) << false << "pre-";
        QTest::newRow("menu Copy") << menu("Copy") << false << "pre-s3cret";
        QTest::newRow("menu Cut") << menu("Cut") << false << "pre-";
        QTest::newRow("Ctrl+C, read-only") << keys(QKeySequence::Copy) << true << "pre-s3cret";
        QTest::newRow("menu Copy, read-only") << menu("Copy") << true << "pre-s3cret";
    }

    void secretFieldCopies()
    {
        QFETCH(std::function<void(QLineEdit *)>, copy);
        QFETCH(bool, readOnly);
        QFETCH(QString, left);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        QLineEdit edit;
        markSecretField(&edit);
        edit.setText(QStringLiteral("pre-s3cret"));
        edit.setReadOnly(readOnly);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setSelection(4, 6);
        copy(&edit);
        QCOMPARE(clipboard.copies(), QStringList({QStringLiteral("s3cret")}));
        QVERIFY(clipboard.holdsSecret());
        QCOMPARE(edit.text(), left);
        QCOMPARE(QGuiApplication::clipboard()->text(), "before");
        forgetter.forget();
        QCOMPARE(clipboard.text(), QString());
    }

    // A field not marked keeps the edit's own copy; a masked one copies nothing, as Qt's own.
    void otherFieldsAsBefore()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        QLineEdit plain;
        plain.setText(QStringLiteral("Bank"));
        plain.selectAll();
        QTest::keyClick(&plain, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "Bank");
        QLineEdit masked;
        markSecretField(&masked);
        masked.setEchoMode(QLineEdit::Password);
        masked.setText(QStringLiteral("s3cret"));
        masked.selectAll();
        QTest::keyClick(&masked, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.copies(), QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), "Bank");
    }

    // At a lock and at exit the primary selection goes too if it is ours; the timer only takes
    // the copy.
    void forgetAsksForTheSelection()
    {
        RecordingClipboard clipboard;
        ClipboardForgetter forgetter(clipboard);
        forgetter.setClearAfterSeconds(1);
        forgetter.copySecret(QStringLiteral("s3cret"));
        QTRY_COMPARE(clipboard.clears(), 1);
        QCOMPARE(clipboard.selectionClears(), 0);
        forgetter.forget();
        QCOMPARE(clipboard.selectionClears(), 1);
    }

    // A value selected in a field is X11's primary selection, which a middle click pastes
    // anywhere: the program's own is emptied when told, another program's is left.
    void primarySelection()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no primary selection on this platform");
        SystemClipboard system;
        ClipboardForgetter forgetter(system);
        QLineEdit edit;
        markSecretField(&edit);
        edit.setText(QStringLiteral("s3cret"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::mouseDClick(edit.windowHandle(), Qt::LeftButton, {}, QPoint(5, edit.height() / 2));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), "s3cret");
        forgetter.forget();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QString());
        QVERIFY(!edit.text().isEmpty());
    }

    // Where a compositor ignores an emptied clipboard, an empty text of ours takes the copy's
    // place, and carries the hint so that no history records it.
    void emptyingByAnEmptyText()
    {
        SystemClipboard system(SystemClipboard::Emptying::EmptyText);
        ClipboardForgetter forgetter(system);
        forgetter.copySecret(QStringLiteral("s3cret"));
        QCOMPARE(QGuiApplication::clipboard()->text(), "s3cret");
        forgetter.forget();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasText());
        QCOMPARE(data->data(QStringLiteral("x-kde-passwordManagerHint")), "secret");
    }

    // On a Wayland compositor (weston, through tests/wayland/run-on-weston.sh), as another
    // program reads the clipboard: the copy is there, and gone after the clearing.
    void waylandCompositor()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("not on Wayland");
        QWidget window;
        window.showFullScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(300);
        SystemClipboard system;
        ClipboardForgetter forgetter(system);
        pressIntoWindow();
        forgetter.copySecret(QStringLiteral("s3cret"));
        QTRY_COMPARE(wlPaste(), "s3cret");
        // A compositor takes a new clipboard text only with an input serial newer than the
        // copy's: the user's next press, as at a lock from the menu.
        pressIntoWindow();
        forgetter.forget();
        QTRY_COMPARE(wlPaste(), QString());
    }

    // The one-line edit's own menu pastes by the one-line rule as its keys do (it shares the
    // way this file finds the edit's menu entries).
    void oneLineMenuPaste()
    {
        QLineEdit edit;
        makeOneLineEdit(&edit);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QString pasted = QStringLiteral("first\r\nsecond\tthird");
        QGuiApplication::clipboard()->setText(pasted);
        chooseFromMenu(&edit, QStringLiteral("Paste"));
        QCOMPARE(edit.text(), oneLineText(pasted));
    }
};

QTEST_MAIN(TestClipboardForgetter)
#include "tst_clipboardforgetter.moc"
