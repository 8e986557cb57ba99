#include "testdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace
{

const QString TranslationsDir = QStringLiteral(TRESMORA_SOURCE_DIR "/translations");

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished entry
};

QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    Message current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            current = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            current.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            current.type = xml.attributes().value(QStringLiteral("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return xml.hasError() ? QList<Message>{} : messages;
}

QString describe(const Message &m)
{
    return QStringLiteral("%1: \"%2\"").arg(m.context, m.source.left(70));
}

// The %1..%99 a text fills in, as a set: a translation may use one twice, but none may go
// missing or appear from nowhere.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("%(\\d{1,2})"));
    QSet<QString> found;
    for (const auto &match : number.globalMatch(text))
        found << match.captured(0);
    return found;
}

// How many keyboard accelerators a text carries: single "&", never "&&".
int accelerators(QString text)
{
    text.remove(QStringLiteral("&&"));
    return int(text.count(u'&'));
}

QString leading(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

QString trailing(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void shipped_data();
    void shipped();
    void currentWithTheCode_data() { shipped_data(); }
    void currentWithTheCode();
    void sameFillIns_data() { shipped_data(); }
    void sameFillIns();
};

void TestTranslations::shipped_data()
{
    QTest::addColumn<QString>("ts");
    QTest::newRow("German") << QStringLiteral("tresmora_de.ts");
    QTest::newRow("French") << QStringLiteral("tresmora_fr.ts");
}

// Every entry of a shipped language is translated and marked finished.
void TestTranslations::shipped()
{
    QFETCH(QString, ts);
    const QList<Message> messages = readTs(QDir(TranslationsDir).filePath(ts));
    QVERIFY2(!messages.isEmpty(), qPrintable(ts + QStringLiteral(" cannot be read")));
    QStringList problems;
    for (const Message &m : messages) {
        if (!m.type.isEmpty())
            problems << m.type + QStringLiteral(" ") + describe(m);
        else if (m.translation.isEmpty())
            problems << QStringLiteral("empty ") + describe(m);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The texts the code holds today are exactly those the file translates: lupdate run over the
// sources into a copy adds none as unfinished and marks none as vanished.
void TestTranslations::currentWithTheCode()
{
    QFETCH(QString, ts);
    TestDir dir;
    const QString copy = dir.file(ts);
    QVERIFY(QFile::copy(QDir(TranslationsDir).filePath(ts), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TRESMORA_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(TRESMORA_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    const QByteArray output = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             output.constData());
    // lupdate's warnings name texts it could not read, which then go untranslated.
    QVERIFY2(!output.contains("Unbalanced") && !output.contains("Cannot invoke tr()"),
             output.constData());

    const QList<Message> messages = readTs(copy);
    QVERIFY2(!messages.isEmpty(), "lupdate wrote nothing readable");
    QStringList problems;
    for (const Message &m : messages) {
        if (m.type == u"unfinished")
            problems << QStringLiteral("not in %1: ").arg(ts) + describe(m);
        else if (!m.type.isEmpty())
            problems << QStringLiteral("no longer in the code: ") + describe(m);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// A translation fills in the same values, keeps one accelerator where the text has one, and
// keeps the spaces and line breaks at its ends by which it is joined to other texts.
void TestTranslations::sameFillIns()
{
    QFETCH(QString, ts);
    const QList<Message> messages = readTs(QDir(TranslationsDir).filePath(ts));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const Message &m : messages) {
        if (placeholders(m.source) != placeholders(m.translation))
            problems << QStringLiteral("placeholders differ in ") + describe(m);
        if (accelerators(m.source) != accelerators(m.translation))
            problems << QStringLiteral("accelerators differ in ") + describe(m);
        if (leading(m.source) != leading(m.translation) ||
            trailing(m.source) != trailing(m.translation))
            problems << QStringLiteral("spaces at the ends differ in ") + describe(m);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
