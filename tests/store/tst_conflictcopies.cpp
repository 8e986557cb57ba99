#include "store/conflictcopies.h"

#include <QTest>

class TestConflictCopies : public QObject
{
    Q_OBJECT

private slots:
    void namesInAFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isCopy");
        // What file-sync programs leave beside a file changed on two computers at once.
        QTest::newRow("sync-conflict before the suffix")
            << "Info.sync-conflict-20240102-101010-ABCDEFG.trm" << true;
        QTest::newRow("conflicted copy") << "Info (conflicted copy 2024-01-02 101010).trm" << true;
        QTest::newRow("a computer's conflicted copy")
            << "Info (laptop's conflicted copy 2024-01-02).trm" << true;
        QTest::newRow("numbered conflicted copy")
            << "Info (laptop's conflicted copy 2024-01-02 (1)).trm" << true;
        QTest::newRow("underscore conflict") << "Info_conflict-20240102-101010.trm" << true;
        QTest::newRow("SFConflict")
            << "Info (SFConflict me@example.org 2024-01-02-10-10-10).trm" << true;
        QTest::newRow("after the whole name") << "Info.trm.conflict" << true;
        QTest::newRow("capitals") << "Info.Conflict.trm" << true;
        // Everything else a data folder holds.
        QTest::newRow("the file itself") << "Info.trm" << false;
        QTest::newRow("our backup") << "Info.trm.3.bak" << false;
        QTest::newRow("a copy already merged")
            << "Info.sync-conflict-20240102-101010-ABCDEFG.trm.merged" << false;
        QTest::newRow("a copy after the whole name already merged")
            << "Info.trm.conflict.merged" << false;
        QTest::newRow("a sync program's copy of our backup")
            << "Info.trm.3.sync-conflict-20240102-101010-ABCDEFG.bak" << false;
        QTest::newRow("the entry-password file's conflict")
            << "user.sync-conflict-20240102-101010-ABCDEFG.dat" << false;
        QTest::newRow("a sync program's temporary file") << ".Info.trm.partial" << false;
        QTest::newRow("another file named after it") << "Information.trm" << false;
        QTest::newRow("the word glued to the name") << "Infoconflict.trm" << false;
        QTest::newRow("another suffix")
            << "Info.sync-conflict-20240102-101010-ABCDEFG.txt" << false;
        QTest::newRow("a numbered duplicate") << "Info (1).trm" << false;
        QTest::newRow("the manual") << "Manual.htm" << false;
    }
    void namesInAFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, isCopy);
        QCOMPARE(conflictCopies({name}), isCopy ? QStringList{name} : QStringList());
    }

    void copiesComeSorted()
    {
        const QStringList folder{"user.dat",
                                 "Info.sync-conflict-20240202-101010-ABCDEFG.trm",
                                 "Info.trm",
                                 "Info (conflicted copy 2024-01-02 101010).trm",
                                 "Info.sync-conflict-20240102-101010-ABCDEFG.trm",
                                 "Info.trm.1.bak"};
        QCOMPARE(conflictCopies(folder),
                 (QStringList{"Info (conflicted copy 2024-01-02 101010).trm",
                              "Info.sync-conflict-20240102-101010-ABCDEFG.trm",
                              "Info.sync-conflict-20240202-101010-ABCDEFG.trm"}));
    }

    void anotherRecordFileName()
    {
        QCOMPARE(
            conflictCopies({"Data.sync-conflict-1.trm", "Info.sync-conflict-1.trm"}, "Data.trm"),
            QStringList{"Data.sync-conflict-1.trm"});
    }
};

QTEST_GUILESS_MAIN(TestConflictCopies)
#include "tst_conflictcopies.moc"
