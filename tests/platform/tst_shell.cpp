#include "platform/shell.h"
#include "testdir.h"

#include <QTest>

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void namesTheTextsTarget_data();
    void namesTheTextsTarget();
    void documentsAreOnlyFilesBesideTheData();
};

void TestShell::documentsAreOnlyFilesBesideTheData()
{
    TestDir dir;
    QVERIFY(writeAllTo(dir.file("Manual.htm"), "<html></html>"));
    QVERIFY(writeAllTo(dir.file("run.desktop"), "[Desktop Entry]\n"));
    const QString wd = QDir::currentPath();
    QCOMPARE(documentToOpen("Manual.htm", wd), QUrl::fromLocalFile(wd + "/Manual.htm"));
    QVERIFY(documentToOpen("faq.htm", wd).isEmpty()); // missing: no address is made of its name
    QVERIFY(documentToOpen("run.desktop", wd).isEmpty());
}

void TestShell::namesTheTextsTarget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url"); // with "WD" for the working directory

    QTest::newRow("web address") << "https://mail.example.org/login?next=%2F&a=b"
                                 << "https://mail.example.org/login?next=%2F&a=b";
    QTest::newRow("no scheme") << "www.example.org"
                               << "http://www.example.org";
    QTest::newRow("surrounding blanks") << "  https://example.org/  "
                                        << "https://example.org/";
    QTest::newRow("mail address") << "mailto:me@example.org"
                                  << "mailto:me@example.org";
    QTest::newRow("document beside the data files") << "Manual.htm"
                                                    << "file://WD/Manual.htm";
    QTest::newRow("document with a blank") << "my notes.txt"
                                           << "file://WD/my%20notes.txt";
    QTest::newRow("absolute path") << "/no/such/file.htm"
                                   << "file:///no/such/file.htm";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << " \t "
                                 << "";
    QTest::newRow("executable file") << "tool.sh"
                                     << "";
    QTest::newRow("executable by address") << "file://WD/tool.sh"
                                           << "";
    QTest::newRow("launcher entry") << "run.desktop"
                                    << "";
    QTest::newRow("folder") << "notes"
                            << "file://WD/notes";
    // A text with a scheme keeps its scheme and host; one Qt cannot take as it stands opens
    // nothing rather than a host named after the scheme.
    QTest::newRow("blank in the host") << "http://exa mple.org/p"
                                       << "";
    QTest::newRow("blank in the path") << "http://example.org/a b"
                                       << "http://example.org/a%20b";
    QTest::newRow("host and port, no scheme") << "example.com:8080"
                                              << "http://example.com:8080";
    QTest::newRow("character beyond ASCII") << "http://x/caf\u00e9"
                                            << "http://x/caf%C3%A9";
    // The handler's command line must never see an option.
    QTest::newRow("option-like text") << "--help"
                                      << "";
}

void TestShell::namesTheTextsTarget()
{
    QFETCH(QString, text);
    QFETCH(QString, url);

    TestDir dir;
    QVERIFY(writeAllTo(dir.file("Manual.htm"), "<html></html>"));
    QVERIFY(writeAllTo(dir.file("my notes.txt"), "notes"));
    QVERIFY(writeAllTo(dir.file("tool.sh"), "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(dir.file("tool.sh"), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(writeAllTo(dir.file("run.desktop"), "[Desktop Entry]\n"));
    QVERIFY(QDir(dir.path()).mkdir("notes"));
    const QString workingDirectory = QDir::currentPath();
    url.replace("WD", workingDirectory);
    text.replace("WD", workingDirectory);

    QCOMPARE(urlToOpen(text, workingDirectory).toString(QUrl::FullyEncoded), url);
}

QTEST_APPLESS_MAIN(TestShell)
#include "tst_shell.moc"
