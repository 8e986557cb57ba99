#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

namespace
{

const QString HintFormat = QStringLiteral("x-kde-passwordManagerHint");

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copyTextReplacesWhatWasThere();
    void secretCarriesTheHint();
    void laterPlainCopyDropsTheHint();
    void emptyCopyReplacesASecret();

private:
    SystemClipboard m_clipboard;
};

void TestClipboard::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
}

void TestClipboard::copyTextReplacesWhatWasThere()
{
    m_clipboard.copyText(QStringLiteral("alice@example.org"));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QCOMPARE(data->text(), QStringLiteral("alice@example.org"));
    QVERIFY(!data->hasFormat(HintFormat));
    QCOMPARE(m_clipboard.text(), QStringLiteral("alice@example.org"));
}

void TestClipboard::secretCarriesTheHint()
{
    m_clipboard.copySecret(QStringLiteral("s3cr\u00E9t"));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QCOMPARE(data->text(), QStringLiteral("s3cr\u00E9t"));
    QCOMPARE(data->data(HintFormat), QByteArray("secret"));
}

void TestClipboard::laterPlainCopyDropsTheHint()
{
    m_clipboard.copySecret(QStringLiteral("pw"));
    m_clipboard.copyText(QStringLiteral("https://example.org"));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QCOMPARE(data->text(), QStringLiteral("https://example.org"));
    QVERIFY(!data->hasFormat(HintFormat));
}

void TestClipboard::emptyCopyReplacesASecret()
{
    m_clipboard.copySecret(QStringLiteral("pw"));
    m_clipboard.copySecret(QString());

    QCOMPARE(m_clipboard.text(), QString());
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
