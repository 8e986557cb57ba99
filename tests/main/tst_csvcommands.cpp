#include "import/frmImportPreview.h"
#include "mainwindow.h"
#include "platform/text.h"
#include "store/csvexport.h"
#include "store/memorytree.h"
#include "store/recordformat.h"
#include "support/modalanswer.h"
#include "support/userinput.h"
#include "ui_frmImportPreview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// File > Import... and Export...: the choosers, the boxes, the tables, the tree and the files.
class TestCsvCommands : public QObject
{
    Q_OBJECT

    static inline const QString ImportCaption = QStringLiteral("Import");
    static inline const QString ExportCaption = QStringLiteral("Export");
    static inline const QString Filter = QStringLiteral("CSV files (*.csv);;All files (*)");
    static inline const QString ImportFilter =
        QStringLiteral("CSV files (*.csv *.tsv *.txt);;All files (*)");
    static inline const QString ExportWarning =
        QStringLiteral("The exported file holds every password in plain text: anyone who can "
                       "read the file can read them. Export anyway?");

    static QString csvFixture(const char *name)
    {
        return QStringLiteral(TRESMORA_FIXTURES "/csv/") + QLatin1String(name);
    }

    // A record file of groups G0, G1, ... with as many items as given.
    static MainWindow::Lines generated(const QList<int> &itemsPerGroup)
    {
        QByteArray plain = "Tresmora Info File\n100\n";
        for (qsizetype g = 0; g < itemsPerGroup.size(); ++g) {
            plain += "<Group=G" + QByteArray::number(g) + ">\n";
            for (int i = 0; i < itemsPerGroup.at(g); ++i)
                plain += "<Title=T" + QByteArray::number(i) +
                         ">\n<Login=l>\n<Password=p>\n<URL=>\n<Dscp>\n</Dscp>\n";
            plain += "</Group>\n";
        }
        return {plain};
    }

    // Imports the file chosen in the chooser; the box that follows shows message.
    static void import(MainWindow &m, const QString &path, const QString &message)
    {
        m.platform.dialogs.expectOpenFile(ImportCaption, ImportFilter, path);
        if (!message.isEmpty())
            m.platform.dialogs.expectMessage(message);
        m.ui().mnuImport->trigger();
    }

    // The record file on disk read back as the next start would read it.
    static RecordTables reloaded()
    {
        RecordTables tables;
        MemoryNodeTree tree;
        parseRecordFile(readAllOf(QStringLiteral("Info.trm")), LineKey(), tables, tree,
                        [](const QString &message) { QFAIL(qPrintable(message)); });
        return tables;
    }

    // The tables with every value as the window shows it, in UTF-8.
    static RecordTables shownAsUtf8(RecordTables tables)
    {
        const auto shown = [](QByteArray &value) { value = toDisplayText(value).toUtf8(); };
        for (int j = 1; j <= tables.GroupCount; ++j)
            shown(tables.Groups[j]);
        for (int k = 1; k <= tables.ItemCount; ++k) {
            TDetail &item = tables.Items[k];
            for (QByteArray *value :
                 {&item.Group, &item.Title, &item.Login, &item.Password, &item.URL})
                shown(*value);
            for (QByteArray &line : item.Dscp)
                shown(line);
        }
        return tables;
    }

    static void compareItems(const RecordTables &actual, const RecordTables &expected)
    {
        QCOMPARE(actual.ItemCount, expected.ItemCount);
        for (int k = 1; k <= expected.ItemCount; ++k)
            QCOMPARE(actual.Items[k], expected.Items[k]);
        QCOMPARE(actual.GroupCount, expected.GroupCount);
        for (int j = 1; j <= expected.GroupCount; ++j)
            QCOMPARE(actual.Groups[j], expected.Groups[j]);
    }

    // The record file holds the window's tables whole, and the next start reads all of them.
    static void checkSaved(const MainWindow &m)
    {
        QCOMPARE(readAllOf(QStringLiteral("Info.trm")), serialiseRecordFile(m.tables(), LineKey()));
        QCOMPARE(reloaded().ItemCount, m.tables().ItemCount);
    }

    // Owner-only: no bit for the group or others.
    static constexpr QFileDevice::Permissions AnyoneElse =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

    // A home folder of the tests' own, with a documents folder unless a test takes it away.
    QTemporaryDir m_home;
    QString documents() const { return m_home.filePath(QStringLiteral("Documents")); }
    // Files chosen for the export, outside the data folder.
    QTemporaryDir m_outside;

    QString suggestedIn(const QString &folder) const
    {
        return QDir(folder).filePath(QStringLiteral("tresmora-export.csv"));
    }

    // Exports to path, chosen in the chooser, and expects the box that names it.
    static void exportTo(MainWindow &m, const QString &suggested, const QString &path)
    {
        m.platform.dialogs.expectConfirm(ExportWarning, true);
        m.platform.dialogs.expectSaveFile(ExportCaption, suggested, Filter, path);
        m.platform.dialogs.expectMessage(
            QStringLiteral("Exported %1 to \"%2\".")
                .arg(m.tables().ItemCount == 1
                         ? QStringLiteral("1 item")
                         : QStringLiteral("%1 items").arg(m.tables().ItemCount),
                     path));
        m.ui().mnuExport->trigger();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid() && m_outside.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // No folder names of the user's own: the documents folder is HOME/Documents.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    }
    void init() { QVERIFY(QDir().mkpath(documents())); }

    void fileMenuHoldsTheCommandsBeforeExit()
    {
        MainWindow m;
        const QList<QAction *> actions = m.ui().mnuFile->actions();
        const qsizetype import = actions.indexOf(m.ui().mnuImport);
        QVERIFY(actions.indexOf(m.ui().mnuChgPw) < import);
        QCOMPARE(actions.indexOf(m.ui().mnuImportPreview), import + 1);
        QCOMPARE(actions.indexOf(m.ui().mnuExport), import + 2);
        QCOMPARE(actions.at(import + 3), m.ui().mnuHealth);
        QCOMPARE(actions.at(import + 4), m.ui().mnuOptions);
        QVERIFY(actions.at(import + 5)->isSeparator());
        QCOMPARE(actions.at(import + 6), m.ui().mnuLock);
        QCOMPARE(actions.at(import + 7), m.ui().mnuExit);
        QCOMPARE(m.ui().mnuImport->text(), "Import...");
        QCOMPARE(m.ui().mnuImportPreview->text(), "Import with Preview...");
        QCOMPARE(m.ui().mnuExport->text(), "Export...");
    }

    // Items are added as the Add Item dialog adds them: in the group of their name, else a new
    // one; the last one selected and revealed; the file saved with them.
    void importAddsItemsAndGroups()
    {
        MainWindow m;
        const RecordTables before = m.tables();
        import(m, csvFixture("own-export.csv"), "Imported 4 items into 3 groups.");

        const RecordTables &t = m.tables();
        QCOMPARE(t.GroupCount, 4);
        QCOMPARE(t.Groups[3], "Imported");
        QCOMPARE(t.Groups[4], "Web Mail");
        QCOMPARE(t.ItemCount, 7);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(t.Items[k], before.Items[k]);
        const QList<QByteArray> titles{"Mail box", "Bank", "Forum", "Old mail"};
        const QList<QByteArray> groups{"Mail", "Imported", "Imported", "Web Mail"};
        const QList<int> keys{2, 200, 201, 300};
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(t.Items[4 + n].Title, titles.at(n));
            QCOMPARE(t.Items[4 + n].Group, groups.at(n));
            QCOMPARE(t.Items[4 + n].NodeKey, keys.at(n));
        }
        QCOMPARE(m.item(0, 2)->text(0), "Mail box");
        QCOMPARE(m.group(2)->text(0), "Imported");
        QCOMPARE(m.group(2)->childCount(), 2);
        QCOMPARE(m.group(3)->text(0), "Web Mail");
        QVERIFY(!m.group(3)->icon(0).isNull());
        QVERIFY(!m.item(3, 0)->icon(0).isNull());

        QCOMPARE(m.tree().currentItem(), m.item(3, 0));
        QVERIFY(m.group(3)->isExpanded());
        QCOMPARE(m.ui().lblLogin->text(), "dave");
        QVERIFY(m.ui().btnDelItem->isEnabled());

        checkSaved(m);
    }

    void importSummaryNamesWhatWasLeftOut_data()
    {
        QTest::addColumn<MainWindow::Lines>("store");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("summary");

        QTest::newRow("rows the record file cannot keep")
            << MainWindow::Lines{fixture(QStringLiteral("two-groups.txt"))}
            << fixture(QStringLiteral("csv/left-out.csv"))
            << QStringLiteral("Imported 3 items into 1 group.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "No login name: 2 (No login, Break only)\n"
                              "No password: 1 (No password)\n"
                              "A notes line reading </Dscp>: 1 (Bad note)");
        QTest::newRow("the first titles listed")
            << generated({99})
            << QByteArray("Group,Title,Username,Password\nG0,a,l,p\nG0,b,,p\nG0,c,,p\n"
                          "G0,%1,,p\nG0,e,,p\n")
            << QStringLiteral("Imported 1 item into 1 group.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "No login name: 4 (b, c, %1, ...)");
        QTest::newRow("a full group goes on in another")
            << generated({99, 100})
            << QByteArray("Group,Title,Username,Password\nG0,a,l,p\nG0,b,l,p\nG1,c,l,p\n")
            << QStringLiteral("Imported 3 items into 3 groups.\n\n"
                              "Groups full at 100 items went on in: G0 2, G1 2.");
        QTest::newRow("columns kept as lines and not read, a row named by its line")
            << generated({0})
            << QByteArray("url,username,password,totp,guid,extra\n"
                          "https://a.example/,l,p,JBSW,{1},\n"
                          ",,p,,{2},\n")
            << QStringLiteral("Imported 1 item into 1 group.\n\n"
                              "Kept as description lines \"Name: value\": totp.\n"
                              "Not read: guid.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "No login name: 1 (line 3)");
        QTest::newRow("a long title cut")
            << generated({0})
            << QByteArray("Title,Username,Password\n" + QByteArray(30, 'a') + QByteArray(30, 'b') +
                          ",,p\n")
            << QStringLiteral("Nothing was imported.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "No login name: 1 (%1%2...)")
                   .arg(QString(30, u'a'), QString(10, u'b'));
        QTest::newRow("no room left at all")
            << generated(QList<int>(50, 10))
            << QByteArray("url,username,password\nhttps://a.example/,l,p\n")
            << QStringLiteral("Nothing was imported.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "No room for more items (500 items): 1 (a.example)");
        QTest::newRow("fifty groups")
            << generated(QList<int>(50, 1))
            << QByteArray("folder,name,login_username,login_password\nNew,n,l,p\nG7,g,l,p\n")
            << QStringLiteral("Imported 1 item into 1 group.\n\n"
                              "Left out, as the record file could not keep them:\n"
                              "No room for another group (50 groups): 1 (n)");
    }
    void importSummaryNamesWhatWasLeftOut()
    {
        QFETCH(MainWindow::Lines, store);
        QFETCH(QByteArray, csv);
        QFETCH(QString, summary);

        MainWindow m(store);
        QVERIFY(writeAllTo(QStringLiteral("in.csv"), csv));
        const QByteArray fileBefore = readAllOf(QStringLiteral("Info.trm"));
        import(m, m.dir.file(QStringLiteral("in.csv")), summary);
        if (summary.startsWith(QStringLiteral("Nothing")))
            QCOMPARE(readAllOf(QStringLiteral("Info.trm")), fileBefore);
        else
            checkSaved(m);
    }

    // A file that cannot be read, is not CSV or names no known columns changes nothing.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("/nonexistent/list.csv");
        QTest::newRow("missing file")
            << missing << QStringLiteral("Cannot read \"%1\"; nothing was imported.").arg(missing);
        QTest::newRow("a folder") << QStringLiteral(TRESMORA_FIXTURES)
                                  << QStringLiteral("Cannot read \"%1\"; nothing was imported.")
                                         .arg(QStringLiteral(TRESMORA_FIXTURES));
        QTest::newRow("a device") << QStringLiteral("/dev/zero")
                                  << QStringLiteral(
                                         "Cannot read \"/dev/zero\"; nothing was imported.");
        QTest::newRow("no rows")
            << csvFixture("empty.csv")
            << QStringLiteral("\"%1\" holds no rows to import.").arg(csvFixture("empty.csv"));
        QTest::newRow("not CSV")
            << csvFixture("unclosed-quote.csv")
            << QStringLiteral("\"%1\" is not a CSV file that can be read: line 2 holds a quote "
                              "out of place or a quoted field that is never closed. Nothing was "
                              "imported.")
                   .arg(csvFixture("unclosed-quote.csv"));
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        MainWindow m;
        m.select(m.item(1, 0));
        const RecordTables before = m.tables();
        const QByteArray file = readAllOf(QStringLiteral("Info.trm"));
        import(m, path, message);
        compareItems(m.tables(), before);
        QCOMPARE(readAllOf(QStringLiteral("Info.trm")), file);
        QCOMPARE(m.tree().topLevelItemCount(), 2);
        QCOMPARE(m.tree().currentItem(), m.item(1, 0));
    }

    // A file whose columns are not known opens the preview: cancelled, nothing changes; with
    // roles chosen, it imports as a known file would.
    void unknownColumnsOpenThePreview_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("roles chosen") << false;
    }
    void unknownColumnsOpenThePreview()
    {
        QFETCH(bool, cancelled);
        MainWindow m;
        const QString path = csvFixture("unknown-header.csv");
        const QByteArray file = readAllOf(QStringLiteral("Info.trm"));
        m.platform.dialogs.expectOpenFile(ImportCaption, ImportFilter, path);
        if (!cancelled)
            m.platform.dialogs.expectMessage(
                QStringLiteral("Imported 1 item into 1 group.\n\n"
                               "Kept as description lines \"Name: value\": Where."));
        ModalAnswer answer([cancelled](QWidget *dialog) {
            auto *preview = qobject_cast<TfrmImportPreview *>(dialog);
            QVERIFY(preview);
            // "Where,Who,Secret Word": no name is known, so the first row is taken as data.
            QVERIFY(!preview->form()->cbFirstRowNames->isChecked());
            if (cancelled) {
                preview->reject();
                return;
            }
            preview->form()->cbFirstRowNames->setChecked(true);
            preview->roleBoxes().at(1)->setCurrentIndex(int(ColumnRole::Login));
            preview->roleBoxes().at(2)->setCurrentIndex(int(ColumnRole::Password));
            QTest::mouseClick(preview->importButton(), Qt::LeftButton);
        });
        m.ui().mnuImport->trigger();
        QVERIFY(answer.answered());
        if (cancelled) {
            QCOMPARE(m.tables().ItemCount, 3);
            QCOMPARE(readAllOf(QStringLiteral("Info.trm")), file);
            return;
        }
        QCOMPARE(m.tables().ItemCount, 4);
        const TDetail &item = m.tables().Items[4];
        QCOMPARE(item.Login, "alice");
        QCOMPARE(item.Password, "s3cret");
        QCOMPARE(item.Title, "Untitled");
        QCOMPARE(item.Dscp, QByteArrayList{"Where: Mail"});
        checkSaved(m);
    }

    // Asked for, the preview opens for a file whose names are known too, with the roles they
    // give; what it shows is what is imported.
    void previewOnRequest()
    {
        MainWindow m;
        const QString path = csvFixture("browser-named.csv");
        m.platform.dialogs.expectOpenFile(ImportCaption, ImportFilter, path);
        m.platform.dialogs.expectMessage(QStringLiteral("Imported 2 items into 2 groups."));
        ModalAnswer answer([](QWidget *dialog) {
            auto *preview = qobject_cast<TfrmImportPreview *>(dialog);
            QVERIFY(preview);
            QVERIFY(preview->form()->cbFirstRowNames->isChecked());
            QCOMPARE(preview->layout().roles,
                     (QList<ColumnRole>{ColumnRole::Title, ColumnRole::Url, ColumnRole::Login,
                                        ColumnRole::Password, ColumnRole::Notes}));
            // The notes go elsewhere this time: into a group of their name.
            preview->roleBoxes().at(4)->setCurrentIndex(int(ColumnRole::Group));
            QTest::mouseClick(preview->importButton(), Qt::LeftButton);
        });
        m.ui().mnuImportPreview->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(m.tables().ItemCount, 5);
        QCOMPARE(m.tables().Items[4].Group, "work account");
        QCOMPARE(m.tables().Items[5].Group, "Imported");
        checkSaved(m);
    }

    // A file that alone holds more than the record file keeps is refused before anything is
    // written, with its numbers.
    void tooLargeFileChangesNothing()
    {
        MainWindow m;
        QByteArray csv = "name,url,username,password\n";
        for (int i = 0; i < 10000; ++i)
            csv += "t" + QByteArray::number(i) + ",https://x.example/,l,p\n";
        const QString path = m_outside.filePath(QStringLiteral("big.csv"));
        QVERIFY(writeAllTo(path, csv));
        const QByteArray file = readAllOf(QStringLiteral("Info.trm"));
        import(m, path,
               QStringLiteral("\"%1\" holds 10000 items, which need 100 groups of at most 100 "
                              "items; the record file keeps at most 500 items in 50 groups. "
                              "Nothing was imported.")
                   .arg(path));
        QCOMPARE(m.tables().ItemCount, 3);
        QCOMPARE(readAllOf(QStringLiteral("Info.trm")), file);
    }

    // Entries that are not logins are named, then offered to be written to a file of their own,
    // owner-only, outside the data folder unless the user insists.
    void notLoginsOfferedToAFile_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("where"); // "outside", "data folder", "" for Cancel
        QTest::newRow("No") << false << QString();
        QTest::newRow("Yes, chooser cancelled") << true << QString();
        QTest::newRow("Yes, outside") << true << QStringLiteral("outside");
        QTest::newRow("Yes, into the data folder, then No") << true << QStringLiteral("data");
    }
    void notLoginsOfferedToAFile()
    {
        QFETCH(bool, answer);
        QFETCH(QString, where);
        MainWindow m;
        const QString csv = QStringLiteral(TRESMORA_FIXTURES "/csv/programs/proton-pass.csv");
        const QString path = where == "data" ? m.dir.file(QStringLiteral("notes.csv"))
                                             : m_outside.filePath(QStringLiteral("notes.csv"));
        QFile::remove(path);
        auto &d = m.platform.dialogs;
        d.expectOpenFile(ImportCaption, ImportFilter, csv);
        d.expectMessage(QStringLiteral("Imported 1 item into 1 group.\n\n"
                                       "Not read: createTime, modifyTime.\n\n"
                                       "Left out, as the record file could not keep them:\n"
                                       "Alias, not a login: 1 (Newsletter alias)\n"
                                       "Secure note, not a login: 1 (Door code)"));
        d.expectConfirm(QStringLiteral("2 entries were left out as not logins. Write them to a CSV "
                                       "file of their own, outside the data folder, so that "
                                       "nothing is lost?"),
                        answer);
        if (answer)
            d.expectSaveFile(
                QStringLiteral("Save the Entries Not Imported"),
                QDir(documents()).filePath(QStringLiteral("tresmora-not-imported.csv")), Filter,
                where.isEmpty() ? QString() : path);
        if (where == "data")
            d.expectConfirm(
                QStringLiteral("\"%1\" is in Tresmora's data folder. Whatever copies that folder "
                               "(a file-sync program, your backups) would copy every password in "
                               "this file too, in plain text. Export there anyway?")
                    .arg(path),
                false);
        if (where == "outside")
            d.expectMessage(QStringLiteral("Wrote 2 entries to \"%1\".").arg(path));
        m.ui().mnuImport->trigger();

        QCOMPARE(m.tables().ItemCount, 4);
        checkSaved(m);
        QCOMPARE(QFile::exists(path), where == "outside");
        if (where == "outside") {
            QCOMPARE(readAllOf(path),
                     QByteArray("type,name,url,email,username,password,note,totp,createTime,"
                                "modifyTime,vault\r\n"
                                "note,Door code,,,,,1234#,,1700000000,1700000001,Personal\r\n"
                                "alias,Newsletter alias,,news.alias@example.org,,,,,1700000000,"
                                "1700000001,Personal\r\n"));
            QCOMPARE(QFileInfo(path).permissions() & AnyoneElse, QFileDevice::Permissions());
        }
    }

    void cancelledImportChangesNothing()
    {
        MainWindow m;
        const QByteArray file = readAllOf(QStringLiteral("Info.trm"));
        import(m, QString(), QString());
        QCOMPARE(m.tables().ItemCount, 3);
        QCOMPARE(readAllOf(QStringLiteral("Info.trm")), file);
        QCOMPARE(m.platform.dialogs.log().constLast(), "open: Import");
    }

    // In edit mode the panel's change is committed first, as a selection change commits it.
    void importCommitsThePendingEditFirst()
    {
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QStringLiteral("changed@home"));
        import(m, csvFixture("browser-named.csv"), "Imported 2 items into 1 group.");

        QCOMPARE(m.tables().Items[1].Login, "changed@home");
        QCOMPARE(m.tables().ItemCount, 5);
        checkSaved(m);
        QCOMPARE(m.tree().currentItem(), m.item(2, 1));
        QVERIFY(m.ui().cbModify->isChecked());
        QCOMPARE(m.ui().edtLogin->text(), "bob");
    }

    void refusedCommitStopsTheCommand_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::newRow("import") << false;
        QTest::newRow("export") << true;
    }
    void refusedCommitStopsTheCommand()
    {
        QFETCH(bool, exporting);
        MainWindow m;
        m.select(m.item(0, 0));
        click(m.ui().cbModify);
        retype(m.ui().edtLogin, QString());
        const QByteArray file = readAllOf(QStringLiteral("Info.trm"));
        m.platform.dialogs.expectMessage(AddItemText::EmptyValue());
        if (exporting)
            m.ui().mnuExport->trigger();
        else
            m.ui().mnuImport->trigger();
        QCOMPARE(m.tables().ItemCount, 3);
        QCOMPARE(readAllOf(QStringLiteral("Info.trm")), file);
        QVERIFY(m.ui().cbModify->isChecked());
    }

    // The export: a warning, the chooser at the documents folder, the file owner-only.
    void exportWritesEveryItem()
    {
        MainWindow m;
        const QString path = m_outside.filePath(QStringLiteral("out.csv"));
        const QString suggested =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/tresmora-export.csv");
        m.platform.dialogs.expectConfirm(ExportWarning, true);
        m.platform.dialogs.expectSaveFile(ExportCaption, suggested, Filter, path);
        m.platform.dialogs.expectMessage(QStringLiteral("Exported 3 items to \"%1\".").arg(path));
        m.ui().mnuExport->trigger();

        QCOMPARE(
            readAllOf(path),
            QByteArray("Group,Title,Username,Password,URL,Notes\r\n"
                       "Mail,Home mail,me@home,s3cret,https://mail.example,"
                       "\"  leading blanks\n\ntrailing blanks  \"\r\n"
                       "Mail,Work mail,me@work,pa<ss>word,,\r\n"
                       "Shops,Books,reader,pages,https://books.example/?a=1&b=<2>,one line\r\n"));
        QVERIFY(QFileInfo(path).permissions() & QFileDevice::ReadOwner);
        QCOMPARE(QFileInfo(path).permissions() & AnyoneElse, QFileDevice::Permissions());
    }

    // An existing file is replaced whole and ends owner-only too.
    void exportReplacesAFile()
    {
        MainWindow m;
        const QString path = m_outside.filePath(QStringLiteral("old.csv"));
        QVERIFY(writeAllTo(path, QByteArray(4096, 'x')));
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadOther);
        m.platform.dialogs.expectConfirm(ExportWarning, true);
        m.platform.dialogs.expectSaveFile(
            ExportCaption,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QStringLiteral("/tresmora-export.csv"),
            Filter, path);
        m.platform.dialogs.expectMessage(QStringLiteral("Exported 3 items to \"%1\".").arg(path));
        m.ui().mnuExport->trigger();
        QCOMPARE(readAllOf(path), exportCsv(m.tables(), AsStored));
        QCOMPARE(QFileInfo(path).permissions() & AnyoneElse, QFileDevice::Permissions());
    }

    void exportStoppedWritesNothing_data()
    {
        QTest::addColumn<bool>("warningAnswer");
        QTest::newRow("warning answered No") << false;
        QTest::newRow("chooser cancelled") << true;
    }
    void exportStoppedWritesNothing()
    {
        QFETCH(bool, warningAnswer);
        MainWindow m;
        m.platform.dialogs.expectConfirm(ExportWarning, warningAnswer);
        if (warningAnswer)
            m.platform.dialogs.expectSaveFile(
                ExportCaption,
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                    QStringLiteral("/tresmora-export.csv"),
                Filter, QString());
        m.ui().mnuExport->trigger();
        QCOMPARE(QDir(m.dir.path()).entryList(QDir::Files),
                 QStringList{"Info.trm"} + QStringList{"user.dat"});
    }

    void exportThatCannotBeWritten()
    {
        MainWindow m;
        const QString path = QStringLiteral("/nonexistent/folder/out.csv");
        m.platform.dialogs.expectConfirm(ExportWarning, true);
        m.platform.dialogs.expectSaveFile(
            ExportCaption,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QStringLiteral("/tresmora-export.csv"),
            Filter, path);
        m.platform.dialogs.expectMessage(
            QStringLiteral("Cannot write \"%1\"; nothing was exported.").arg(path));
        m.ui().mnuExport->trigger();
        QVERIFY(!QFile::exists(path));
    }

    // The chooser starts in the documents folder, else the home folder, never in the data folder.
    void exportSuggestsAFolderOutsideTheDataFolder_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<bool>("homeIsTheDataFolder");
        QTest::addColumn<QString>("folder"); // relative to HOME; "..": the data folder's parent
        QTest::newRow("documents") << true << false << "Documents";
        QTest::newRow("no documents folder") << false << false << "";
        QTest::newRow("home and documents in the data folder") << true << true << "..";
    }
    void exportSuggestsAFolderOutsideTheDataFolder()
    {
        QFETCH(bool, withDocuments);
        QFETCH(bool, homeIsTheDataFolder);
        QFETCH(QString, folder);
        if (!withDocuments)
            QVERIFY(QDir(documents()).removeRecursively());
        MainWindow m;
        const QString home = homeIsTheDataFolder ? m.dir.path() : m_home.path();
        if (homeIsTheDataFolder) {
            qputenv("HOME", QFile::encodeName(home));
            QVERIFY(QDir(home).mkpath(QStringLiteral("Documents")));
        }
        const QString suggested = folder == ".." ? suggestedIn(QFileInfo(home).absolutePath())
                                                 : suggestedIn(QDir(home).filePath(folder));
        m.platform.dialogs.expectConfirm(ExportWarning, true);
        m.platform.dialogs.expectSaveFile(ExportCaption, QDir::cleanPath(suggested), Filter,
                                          QString());
        m.ui().mnuExport->trigger();
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }

    // A file chosen in the data folder, or below it, or through a link to it, is written only
    // once the user has answered a warning Yes.
    void exportIntoTheDataFolderIsWarnedOf_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("answer");
        QTest::newRow("data folder, No") << "." << false;
        QTest::newRow("data folder, Yes") << "." << true;
        QTest::newRow("a folder in it, No") << "backups" << false;
        QTest::newRow("through a link, No") << "link" << false;
    }
    void exportIntoTheDataFolderIsWarnedOf()
    {
        QFETCH(QString, where);
        QFETCH(bool, answer);
        MainWindow m;
        QString folder = m.dir.path();
        if (where == "backups") {
            QVERIFY(QDir(folder).mkdir(where));
            folder = m.dir.file(where);
        } else if (where == "link") {
            folder = m_outside.filePath(QStringLiteral("link"));
            QFile::remove(folder);
            QVERIFY(QFile::link(m.dir.path(), folder));
        }
        const QString path = QDir(folder).filePath(QStringLiteral("out.csv"));
        m.platform.dialogs.expectConfirm(ExportWarning, true);
        m.platform.dialogs.expectSaveFile(ExportCaption, suggestedIn(documents()), Filter, path);
        m.platform.dialogs.expectConfirm(
            QStringLiteral("\"%1\" is in Tresmora's data folder. Whatever copies that folder (a "
                           "file-sync program, your backups) would copy every password in this "
                           "file too, in plain text. Export there anyway?")
                .arg(path),
            answer);
        if (answer)
            m.platform.dialogs.expectMessage(
                QStringLiteral("Exported 3 items to \"%1\".").arg(path));
        m.ui().mnuExport->trigger();
        QCOMPARE(QFile::exists(path), answer);
    }

    // The file holds what the panel shows, in UTF-8: single-byte text as its Windows-1252
    // characters, so that the next program reads the same letters.
    void exportWritesWhatThePanelShows()
    {
        MainWindow m(
            MainWindow::Lines{"Tresmora Info File\n100\n<Group=Caf\xE9>\n"
                              "<Title=Men\xFC>\n<Login=cr\xE8me>\n<Password=5\x80>\n"
                              "<URL=http://x/\xE9>\n<Dscp>\n\xE9t\xE9\nd\xC3\xA9j\xC3\xA0\n"
                              "</Dscp>\n</Group>\n"});
        const QString path = m_outside.filePath(QStringLiteral("shown.csv"));
        exportTo(m, suggestedIn(documents()), path);
        QCOMPARE(readAllOf(path),
                 QByteArray("Group,Title,Username,Password,URL,Notes\r\n"
                            "Caf\xC3\xA9,Men\xC3\xBC,cr\xC3\xA8me,5\xE2\x82\xAC,"
                            "http://x/\xC3\xA9,\"\xC3\xA9t\xC3\xA9\nd\xC3\xA9j\xC3\xA0\"\r\n"));
    }

    // Export from one store and import into a new one: the same items, byte for byte where they
    // are UTF-8; bytes that are not come back as the characters they were shown as.
    void exportThenImportGivesTheSameItems_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::newRow("text with blanks and empty lines") << QStringLiteral("two-groups.txt");
        QTest::newRow("bytes that are not UTF-8") << QStringLiteral("panel-odd-bytes.txt");
    }
    void exportThenImportGivesTheSameItems()
    {
        QFETCH(QString, fixtureName);
        QTemporaryDir outside;
        const QString path = outside.filePath(QStringLiteral("export.csv"));
        RecordTables exported;
        {
            MainWindow m(fixtureName);
            m.platform.dialogs.expectConfirm(ExportWarning, true);
            m.platform.dialogs.expectSaveFile(
                ExportCaption,
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                    QStringLiteral("/tresmora-export.csv"),
                Filter, path);
            m.platform.dialogs.expectMessage(
                QStringLiteral("Exported %1 to \"%2\".")
                    .arg(m.tables().ItemCount == 1
                             ? QStringLiteral("1 item")
                             : QStringLiteral("%1 items").arg(m.tables().ItemCount),
                         path));
            m.ui().mnuExport->trigger();
            exported = shownAsUtf8(m.tables());
        }
        MainWindow fresh(MainWindow::Lines{"Tresmora Info File\n100\n"});
        import(fresh, path,

               QStringLiteral("Imported %1 into %2.")
                   .arg(exported.ItemCount == 1
                            ? QStringLiteral("1 item")
                            : QStringLiteral("%1 items").arg(exported.ItemCount),
                        exported.GroupCount == 1
                            ? QStringLiteral("1 group")
                            : QStringLiteral("%1 groups").arg(exported.GroupCount)));
        compareItems(fresh.tables(), exported);
        compareItems(reloaded(), exported);
    }
};

QTEST_MAIN(TestCsvCommands)
#include "tst_csvcommands.moc"
