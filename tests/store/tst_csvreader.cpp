#include "store/csvreader.h"

#include <QTest>

using Rows = QList<QByteArrayList>;
using Lines = QList<int>;

// Reading CSV data into rows of byte fields.
class TestCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Lines>("lines");

        QTest::newRow("LF rows") << QByteArray("a,b\nc,d\n") << Rows{{"a", "b"}, {"c", "d"}}
                                 << Lines{1, 2};
        QTest::newRow("CR LF rows")
            << QByteArray("a,b\r\nc,d\r\n") << Rows{{"a", "b"}, {"c", "d"}} << Lines{1, 2};
        QTest::newRow("CR rows") << QByteArray("a\rb\r") << Rows{{"a"}, {"b"}} << Lines{1, 2};
        QTest::newRow("CR rows, a field over lines")
            << QByteArray("h\r\"a\rb\r\nc\",d\re\r") << Rows{{"h"}, {"a\rb\r\nc", "d"}, {"e"}}
            << Lines{1, 2, 5};
        QTest::newRow("last row of one field without line end")
            << QByteArray("a\nb") << Rows{{"a"}, {"b"}} << Lines{1, 2};
        QTest::newRow("last row without line end")
            << QByteArray("a,b\nc,d") << Rows{{"a", "b"}, {"c", "d"}} << Lines{1, 2};
        QTest::newRow("quoted comma")
            << QByteArray("\"a,b\",c\n") << Rows{{"a,b", "c"}} << Lines{1};
        QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"\n")
                                       << Rows{{"say \"hi\"", "\""}} << Lines{1};
        QTest::newRow("line breaks kept in a quoted field")
            << QByteArray("\"one\r\ntwo\nthree\rfour\",x\nnext\n")
            << Rows{{"one\r\ntwo\nthree\rfour", "x"}, {"next"}} << Lines{1, 5};
        QTest::newRow("row starting with a multi-line field")
            << QByteArray("h\n\"a\nb\nc\",d\ne\n") << Rows{{"h"}, {"a\nb\nc", "d"}, {"e"}}
            << Lines{1, 2, 5};
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBFGroup,Title\n") << Rows{{"Group", "Title"}} << Lines{1};
        QTest::newRow("byte-order mark later kept")
            << QByteArray("a,\xEF\xBB\xBF\n") << Rows{{"a", "\xEF\xBB\xBF"}} << Lines{1};
        QTest::newRow("blanks kept")
            << QByteArray(" a ,\tb\t,\" c \"\n") << Rows{{" a ", "\tb\t", " c "}} << Lines{1};
        QTest::newRow("blank lines skipped")
            << QByteArray("a\n\n\r\n\nb\n") << Rows{{"a"}, {"b"}} << Lines{1, 5};
        QTest::newRow("empty fields")
            << QByteArray(",,\n\"\",x,\n") << Rows{{"", "", ""}, {"", "x", ""}} << Lines{1, 2};
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("\xFF\xFE,caf\xE9\n\"\x80\x00\x01\",z\n", 16)
            << Rows{{"\xFF\xFE", "caf\xE9"}, {QByteArray("\x80\x00\x01", 3), "z"}} << Lines{1, 2};
        QTest::newRow("semicolons") << QByteArray("a;b,c;x\nd;\"e;f\";y\n")
                                    << Rows{{"a", "b,c", "x"}, {"d", "e;f", "y"}} << Lines{1, 2};
        QTest::newRow("tabs") << QByteArray("a\tb;c\td\n\"e\tf\"\tg\n")
                              << Rows{{"a", "b;c", "d"}, {"e\tf", "g"}} << Lines{1, 2};
        QTest::newRow("separator from the first row that is not blank")
            << QByteArray("\r\n\na;b\nc,d;e\n") << Rows{{"a", "b"}, {"c,d", "e"}} << Lines{3, 4};
        QTest::newRow("separators inside quotes do not count")
            << QByteArray("\"a;b;c\",d\n") << Rows{{"a;b;c", "d"}} << Lines{1};
        QTest::newRow("the most frequent separator wins")
            << QByteArray("a,b;c;d\n") << Rows{{"a,b", "c", "d"}} << Lines{1};
        QTest::newRow("a tie goes to the comma")
            << QByteArray("a,b;c\n") << Rows{{"a", "b;c"}} << Lines{1};
        QTest::newRow("UTF-16, little endian") << QByteArray("\xFF\xFE"
                                                             "a\0,\0\xE9\0\n\0b\0",
                                                             12)
                                               << Rows{{"a", "\xC3\xA9"}, {"b"}} << Lines{1, 2};
        QTest::newRow("UTF-16, big endian") << QByteArray("\xFE\xFF\0a\0;\0\xE9\0\n\0b", 12)
                                            << Rows{{"a", "\xC3\xA9"}, {"b"}} << Lines{1, 2};
        QTest::newRow("UTF-16, little endian, no byte-order mark")
            << QByteArray("a\0,\0\xE9\0\n\0b\0", 10) << Rows{{"a", "\xC3\xA9"}, {"b"}}
            << Lines{1, 2};
        QTest::newRow("UTF-16, big endian, no byte-order mark")
            << QByteArray("\0a\0;\0\xE9\0\n\0b", 10) << Rows{{"a", "\xC3\xA9"}, {"b"}}
            << Lines{1, 2};
        // A zero byte here and there is a value's, not a sign of UTF-16.
        QTest::newRow("zero bytes in a value")
            << QByteArray("ab,c\0\nd,e\n", 10) << Rows{{"ab", QByteArray("c\0", 2)}, {"d", "e"}}
            << Lines{1, 2};
        // Values of zero bytes below names in ASCII: the names say it is not UTF-16.
        QTest::newRow("zero bytes in most values")
            << QByteArray("abc,d\n\0x\0y\0z\0w\0v\0u\0t\0s\n", 23)
            << Rows{{"abc", "d"}, {QByteArray("\0x\0y\0z\0w\0v\0u\0t\0s", 16)}} << Lines{1, 2};
        QTest::newRow("nothing") << QByteArray() << Rows{} << Lines{};
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << Rows{} << Lines{};
    }
    void rows()
    {
        QFETCH(QByteArray, data);
        QFETCH(Rows, rows);
        QFETCH(Lines, lines);

        const CsvRows read = readCsv(data);
        QVERIFY(read.ok());
        Rows fields;
        Lines starts;
        for (const CsvRow &row : read.rows) {
            fields << row.fields;
            starts << row.line;
        }
        QCOMPARE(fields, rows);
        QCOMPARE(starts, lines);
    }

    // The separator and the encoding the user chose count over the guesses, and the rows say
    // what they were read with.
    void chosenOptions_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<char>("separator");
        QTest::addColumn<CsvEncoding>("encoding");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<char>("usedSeparator");
        QTest::addColumn<CsvEncoding>("usedEncoding");

        QTest::newRow("guessed") << QByteArray("a;b,c;d\n") << char(0) << CsvEncoding::Guess
                                 << Rows{{"a", "b,c", "d"}} << ';' << CsvEncoding::Bytes;
        QTest::newRow("comma chosen") << QByteArray("a;b,c;d\n") << ',' << CsvEncoding::Guess
                                      << Rows{{"a;b", "c;d"}} << ',' << CsvEncoding::Bytes;
        QTest::newRow("tab chosen") << QByteArray("a,b\tc\n") << '\t' << CsvEncoding::Guess
                                    << Rows{{"a,b", "c"}} << '\t' << CsvEncoding::Bytes;
        QTest::newRow("UTF-16 guessed")
            << QByteArray("a\0,\0b\0", 6) << char(0) << CsvEncoding::Guess << Rows{{"a", "b"}}
            << ',' << CsvEncoding::Utf16LE;
        QTest::newRow("bytes chosen over UTF-16")
            << QByteArray("a\0,\0b\0", 6) << char(0) << CsvEncoding::Bytes
            << Rows{{QByteArray("a\0", 2), QByteArray("\0b\0", 3)}} << ',' << CsvEncoding::Bytes;
        QTest::newRow("UTF-16 big endian chosen")
            << QByteArray("\0a\0,\0b", 6) << char(0) << CsvEncoding::Utf16BE << Rows{{"a", "b"}}
            << ',' << CsvEncoding::Utf16BE;
    }
    void chosenOptions()
    {
        QFETCH(QByteArray, data);
        QFETCH(char, separator);
        QFETCH(CsvEncoding, encoding);
        QFETCH(Rows, rows);
        QFETCH(char, usedSeparator);
        QFETCH(CsvEncoding, usedEncoding);
        const CsvRows read = readCsv(data, {separator, encoding});
        QVERIFY(read.ok());
        Rows fields;
        for (const CsvRow &row : read.rows)
            fields << row.fields;
        QCOMPARE(fields, rows);
        QCOMPARE(read.separator, usedSeparator);
        QCOMPARE(read.encoding, usedEncoding);
    }

    // Data that is not well-formed is refused whole, with the line where it went wrong.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("line");
        QTest::newRow("quoted field never closed") << QByteArray("a,b\nc,\"d\ne,f\n") << 2;
        QTest::newRow("quoted field never closed, first row") << QByteArray("\"a,b\n") << 1;
        QTest::newRow("quote inside an unquoted field") << QByteArray("a,b\nc,d\"e\n") << 2;
        QTest::newRow("text after a closing quote") << QByteArray("a\nb\n\"c\"d,e\n") << 3;
        QTest::newRow("blank after a closing quote") << QByteArray("\"c\" ,e\n") << 1;
        QTest::newRow("blank before an opening quote") << QByteArray("x\ny, \"c\"\n") << 2;
    }
    void malformed()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, line);
        const CsvRows read = readCsv(data);
        QVERIFY(!read.ok());
        QCOMPARE(read.errorLine, line);
        QVERIFY(read.rows.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
