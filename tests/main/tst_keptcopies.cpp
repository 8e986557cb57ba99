// The changes kept outside the data folder while Info File could not be opened: once Info File
// holds all a kept copy holds, the window offers to delete the copy, and asks once a run.
#include "mainwindow.h"
#include "store/conflictturns.h"
#include "store/unsavedplace.h"

#include <QScopeGuard>
#include <QTest>

namespace
{
const QString ConflictCopyName = QStringLiteral("Info.sync-conflict-20260101-101010-ABCDEFG.trm");

// two-groups.txt with one more item: a change kept aside that Info File lacks.
QByteArray withLaterItem()
{
    QByteArray plain = readAllOf(QStringLiteral(TRESMORA_FIXTURES "/two-groups.txt"));
    plain.replace("</Group>\n<Group=Shops>",
                  "<Title=Later mail>\n<Login=me@later>\n<Password=later-pw>\n<URL=>\n"
                  "<Dscp>\n</Dscp>\n</Group>\n<Group=Shops>");
    return plain;
}

QString deleteQuestion(const QString &path)
{
    return QStringLiteral("Your changes kept outside the data folder while Info File could not be "
                          "opened are all in Info File now:\n\n\"%1\"\n\nDelete that copy? "
                          "Answered No, it stays, and Tresmora does not ask about it again until "
                          "it is started anew.")
        .arg(path);
}
} // namespace

class TestKeptCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ConflictCopyTurns::othersWaitMs = 0; }

    void offeredOnceMergedIntoInfoFile_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("deleted on Yes") << true;
        QTest::newRow("kept on No, and not asked again") << false;
    }
    void offeredOnceMergedIntoInfoFile()
    {
        QFETCH(bool, answer);
        QTemporaryDir home;
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldDataHome); });
        const QString unsaved = home.path() + "/tresmora/unsaved";
        QVERIFY(QDir().mkpath(unsaved));
        const QString kept = unsaved + "/Info.trm.1.bak";
        QVERIFY(writeAllTo(kept, scrambledLines(withLaterItem())));

        // Info File lacks the kept item: nothing is offered at the start.
        MainWindow m;
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(m.tables().ItemCount, 3);

        // Put beside Info File as a conflict copy, as the Manual says: merged, then offered.
        m.platform.dialogs.expectConfirm(deleteQuestion(kept), answer);
        QVERIFY(QFile::copy(kept, ConflictCopyName));
        QTRY_COMPARE(m.tables().ItemCount, 4);
        QTRY_COMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(QFile::exists(kept), !answer);
        QVERIFY(m.fileLines().contains("<Title=Later mail>"));

        // The next look at the disk (another computer's version, another copy) asks nothing.
        // It still holds all the kept copy holds.
        const QByteArray elsewhere = withLaterItem() + "<Group=Games>\n</Group>\n";
        QVERIFY(writeAllTo("Info.trm.part", scrambledLines(elsewhere)));
        QVERIFY(QFile::remove("Info.trm") && QFile::rename("Info.trm.part", "Info.trm"));
        QTRY_COMPARE(m.tables().GroupCount, 3);
        QTest::qWait(300);
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QCOMPARE(QFile::exists(kept), !answer);
    }

    // A kept copy holding what Info File lacks, or holding a value Info File has otherwise, is
    // never offered: deleting it would lose that.
    void notOfferedWhileInfoFileLacksSomething()
    {
        QTemporaryDir home;
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldDataHome); });
        const QString unsaved = home.path() + "/tresmora/unsaved";
        QVERIFY(QDir().mkpath(unsaved));
        QByteArray otherPassword = readAllOf(QStringLiteral(TRESMORA_FIXTURES "/two-groups.txt"));
        otherPassword.replace("<Password=pages>", "<Password=pages-2>");
        QVERIFY(writeAllTo(unsaved + "/Info.trm.1.bak", scrambledLines(otherPassword)));
        QVERIFY(writeAllTo(unsaved + "/Info.trm.2.bak", scrambledLines(withLaterItem())));

        MainWindow m;
        QTest::qWait(300);
        QCOMPARE(m.platform.dialogs.pending(), 0);
        QVERIFY(QFile::exists(unsaved + "/Info.trm.1.bak"));
        QVERIFY(QFile::exists(unsaved + "/Info.trm.2.bak"));
    }
};

QTEST_MAIN(TestKeptCopies)
#include "tst_keptcopies.moc"
