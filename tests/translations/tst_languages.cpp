#include "keeper/refusal.h"
#include "platform/languages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// The translations built into the program, loaded for the locale the desktop gives.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheLocalesLanguage_data();
    void loadsTheLocalesLanguage();
    void germanReachesTheProgramAndQtsButtons();

private:
    void removeAll();
};

// Takes out every translator the last test put in, so that each starts in English.
void TestLanguages::removeAll()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestLanguages::loadsTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("loaded");
    const QStringList german{QStringLiteral("tresmora_de.qm"), QStringLiteral("qtbase_de.qm")};
    const QStringList french{QStringLiteral("tresmora_fr.qm"), QStringLiteral("qtbase_fr.qm")};
    QTest::newRow("German") << QStringLiteral("de_DE") << german;
    QTest::newRow("Austrian German") << QStringLiteral("de_AT") << german;
    QTest::newRow("French") << QStringLiteral("fr_FR") << french;
    QTest::newRow("Canadian French") << QStringLiteral("fr_CA") << french;
    QTest::newRow("English") << QStringLiteral("en_GB") << QStringList();
    QTest::newRow("C") << QStringLiteral("C") << QStringList();
    // Qt has Spanish buttons, the program no Spanish texts: the box stays all English.
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << QStringList();
}

void TestLanguages::loadsTheLocalesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, loaded);
    if (!loaded.isEmpty() && !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                                u'/' + loaded.last()))
        QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
    const QStringList files = installTranslations(*qApp, QLocale(locale));
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    removeAll();
    QCOMPARE(names, loaded);
}

// With the German files in, the program's texts and Qt's standard buttons are German, and both
// are English again once they are taken out.
void TestLanguages::germanReachesTheProgramAndQtsButtons()
{
    const QString english = KeeperText::NoKeyword();
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString englishCancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QVERIFY(!installTranslations(*qApp, QLocale(QStringLiteral("de_DE"))).isEmpty());
    QDialogButtonBox german(QDialogButtonBox::Cancel);
    const QString germanText = KeeperText::NoKeyword();
    const QString germanCancel = german.button(QDialogButtonBox::Cancel)->text();
    removeAll();
    QCOMPARE(germanText, QStringLiteral("Bitte geben Sie einen Suchbegriff ein."));
    QCOMPARE(germanCancel, QStringLiteral("Abbrechen"));
    QCOMPARE(KeeperText::NoKeyword(), english);
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
             englishCancel);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
