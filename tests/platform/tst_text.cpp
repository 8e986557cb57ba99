#include "platform/text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextLayout>

namespace
{

// How a byte that is not valid UTF-8 travels in widget text.
QString raw(unsigned char byte)
{
    return QString(QChar(0xDC00 + byte));
}

// U+FEFF; Qt's own conversions from UTF-16 and UTF-8 drop it at the start.
QString bom()
{
    return QString(QChar(0xFEFF));
}

QList<quint32> glyphsOf(const QString &text)
{
    QTextLayout layout(text);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void loadedBytesComeBackUnchanged_data();
    void loadedBytesComeBackUnchanged();
    void typedTextIsStoredAsUtf8_data();
    void typedTextIsStoredAsUtf8();
    void editKeepsTheUneditedBytes();
    void shownAsWindows1252_data();
    void shownAsWindows1252();
    void shownTextKeepsTheStoredBytes_data();
    void shownTextKeepsTheStoredBytes();
    void rawBytesSurviveTheEditWidgets();
    void rawByteIsDrawnAsReplacementCharacter();
};

void TestText::loadedBytesComeBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii") << QByteArray("user42 pw!") << QStringLiteral("user42 pw!");
    QTest::newRow("nul and control bytes")
        << QByteArray("a\0b\x7f", 4) << QString::fromUtf16(u"a\u0000b\u007f", 4);
    QTest::newRow("two-byte") << QByteArray("caf\xC3\xA9") << QString::fromUtf16(u"caf\u00E9");
    QTest::newRow("three-byte") << QByteArray("\xE2\x82\xAC"
                                              "5")
                                << QString::fromUtf16(u"\u20AC5");
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x94\x91")
                               << QString::fromUtf16(u"\U0001F511");
    QTest::newRow("latin-1 byte") << QByteArray("caf\xE9") << QStringLiteral("caf") + raw(0xE9);
    QTest::newRow("lone continuation") << QByteArray("\x80") << raw(0x80);
    QTest::newRow("truncated at the end")
        << QByteArray("ab\xE2\x82") << QStringLiteral("ab") + raw(0xE2) + raw(0x82);
    QTest::newRow("truncated before ascii")
        << QByteArray("\xE2\x82x") << raw(0xE2) + raw(0x82) + QStringLiteral("x");
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << raw(0xC0) + raw(0xAF);
    QTest::newRow("overlong three-byte")
        << QByteArray("\xE0\x80\xAF") << raw(0xE0) + raw(0x80) + raw(0xAF);
    QTest::newRow("encoded surrogate pair")
        << QByteArray("\xED\xA0\xBD\xED\xB4\x91")
        << raw(0xED) + raw(0xA0) + raw(0xBD) + raw(0xED) + raw(0xB4) + raw(0x91);
    QTest::newRow("above U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << raw(0xF4) + raw(0x90) + raw(0x80) + raw(0x80);
    QTest::newRow("invalid lead byte")
        << QByteArray("\xFF\xFEok") << raw(0xFF) + raw(0xFE) + QStringLiteral("ok");
    QTest::newRow("raw byte after four-byte")
        << QByteArray("\xF0\x9F\x94\x91\x80") << QString::fromUtf16(u"\U0001F511") + raw(0x80);
    // A byte-order mark is a character of the value like any other, wherever it stands.
    QTest::newRow("leading byte-order mark")
        << QByteArray("\xEF\xBB\xBFMail") << bom() + QStringLiteral("Mail");
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QString(QChar(0xFEFF));
    QTest::newRow("byte-order mark after a raw byte")
        << QByteArray("\xE9\xEF\xBB\xBFx") << raw(0xE9) + bom() + QStringLiteral("x");
    QTest::newRow("two byte-order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << bom() + bom();
}

void TestText::loadedBytesComeBackUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(toText(bytes), text);
    QCOMPARE(toBytes(toText(bytes)), bytes);
}

void TestText::typedTextIsStoredAsUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("accents and euro")
        << QString::fromUtf16(u"na\u00EFve \u20AC") << QByteArray("na\xC3\xAFve \xE2\x82\xAC");
    QTest::newRow("four-byte") << QString::fromUtf16(u"\U0001F511")
                               << QByteArray("\xF0\x9F\x94\x91");
    // Only the stand-ins for the bytes 0x80..0xFF are bytes; any other half pair is not text.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + QStringLiteral("a")
                                         << QByteArray("\xEF\xBF\xBD"
                                                       "a");
    QTest::newRow("low surrogate below the raw range")
        << QString(QChar(0xDC41)) << QByteArray("\xEF\xBF\xBD");
    QTest::newRow("low surrogate above the raw range")
        << QString(QChar(0xDD00)) << QByteArray("\xEF\xBF\xBD");
    // Drawn as one character, so saved as one.
    QTest::newRow("high surrogate joined to a raw byte's stand-in")
        << QString(QChar(0xD83D)) + raw(0x91) << QByteArray("\xF0\x9F\x92\x91");
}

void TestText::typedTextIsStoredAsUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(toBytes(text), bytes);
}

void TestText::editKeepsTheUneditedBytes()
{
    const QString loaded = toText(QByteArray("caf\xE9 \xC3\xA9"));
    QCOMPARE(toBytes(loaded + QString::fromUtf16(u"\u00E9")),
             QByteArray("caf\xE9 \xC3\xA9\xC3\xA9"));
    QCOMPARE(toBytes(loaded.mid(3)), QByteArray("\xE9 \xC3\xA9"));
}

void TestText::shownAsWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("latin-1 letter") << QByteArray("caf\xE9") << QString::fromUtf16(u"caf\u00E9");
    QTest::newRow("password") << QByteArray("p\xE4ss") << QString::fromUtf16(u"p\u00E4ss");
    QTest::newRow("euro and quotes")
        << QByteArray("\x80\x93\x94") << QString::fromUtf16(u"\u20AC\u201C\u201D");
    QTest::newRow("unassigned byte") << QByteArray("\x81") << QString::fromUtf16(u"\u0081");
    QTest::newRow("UTF-8 stays UTF-8")
        << QByteArray("caf\xC3\xA9 \xE9") << QString::fromUtf16(u"caf\u00E9 \u00E9");
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFx") << bom() + QStringLiteral("x");
    QTest::newRow("truncated sequence")
        << QByteArray("a\xE2\x82") << QString::fromUtf16(u"a\u00E2\u201A");
}

void TestText::shownAsWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    QCOMPARE(toDisplayText(bytes), shown);
}

void TestText::shownTextKeepsTheStoredBytes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("untouched single-byte text")
        << QByteArray("p\xE4ss") << QString::fromUtf16(u"p\u00E4ss") << QByteArray("p\xE4ss");
    QTest::newRow("untouched byte-order mark")
        << QByteArray("\xEF\xBB\xBFx") << bom() + QStringLiteral("x")
        << QByteArray("\xEF\xBB\xBFx");
    QTest::newRow("edited: stored as typed")
        << QByteArray("p\xE4ss") << QString::fromUtf16(u"p\u00E4ss!") << QByteArray("p\xC3\xA4ss!");
}

void TestText::shownTextKeepsTheStoredBytes()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(storedBytes(text, stored), bytes);
}

void TestText::rawBytesSurviveTheEditWidgets()
{
    const QByteArray bytes("p\xE9\x80w\xF0\x9F\x94\x91\xFF");

    QLineEdit edit;
    edit.setText(toText(bytes));
    QCOMPARE(toBytes(edit.text()), bytes);

    QPlainTextEdit memo;
    memo.setPlainText(toText(bytes));
    QCOMPARE(toBytes(memo.toPlainText()), bytes);
}

void TestText::rawByteIsDrawnAsReplacementCharacter()
{
    const QList<quint32> replacement = glyphsOf(QString(QChar::ReplacementCharacter));
    QCOMPARE(replacement.size(), 1);
    QCOMPARE(glyphsOf(toText(QByteArray("\xE9"))), replacement);
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
