#include "generator/frmGenerate.h"
#include "mainwindow.h"
#include "options/frmOptions.h"
#include "platform/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <map>

// With the German texts, the longest of the shipped languages, every button, check box and label
// of the windows the user sees most shows its whole text.
class TestLanguageFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void germanTextsFit_data();
    void germanTextsFit();
};

void TestLanguageFit::initTestCase()
{
    QVERIFY(!installTranslations(*qApp, QLocale(QStringLiteral("de_DE"))).isEmpty());
}

void TestLanguageFit::cleanupTestCase()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(t);
}

void TestLanguageFit::germanTextsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("main");
    QTest::newRow("Add Item") << QStringLiteral("Add Item");
    QTest::newRow("Options") << QStringLiteral("Options");
    QTest::newRow("Generate Password") << QStringLiteral("Generate Password");
    QTest::newRow("About") << QStringLiteral("About");
}

namespace
{

QString textOf(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return {};
}

// What of the widget's text is cut off, or empty when it fits.
QString cutOff(const QWidget *w)
{
    const QSize need = w->sizeHint();
    const auto *label = qobject_cast<const QLabel *>(w);
    if (label && label->wordWrap()) {
        if (label->heightForWidth(w->width()) <= w->height())
            return {};
        return QStringLiteral("needs %1 pixels of height, has %2")
            .arg(label->heightForWidth(w->width()))
            .arg(w->height());
    }
    if (need.width() <= w->width() && need.height() <= w->height())
        return {};
    return QStringLiteral("needs %1 x %2, has %3 x %4")
        .arg(need.width())
        .arg(need.height())
        .arg(w->width())
        .arg(w->height());
}

} // namespace

void TestLanguageFit::germanTextsFit()
{
    QFETCH(QString, window);
    MainWindow m;
    const std::map<QString, std::function<QWidget *()>> windows = {
        {QStringLiteral("main"), [&] { return m.window.get(); }},
        {QStringLiteral("Add Item"), [&] { return m.addItem.get(); }},
        {QStringLiteral("About"), [&] { return m.about.get(); }},
        {QStringLiteral("Options"), [&] { return new TfrmOptions(m.window.get()); }},
        {QStringLiteral("Generate Password"),
         [&] { return new TfrmGenerate(m.platform.dialogs, m.platform.settings, m.window.get()); }},
    };
    QWidget *w = windows.at(window)();
    // The group and item selected, so that the panel shows what it shows for an item.
    m.group(0)->setExpanded(true);
    m.select(m.item(0, 0));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QStringList problems;
    int german = 0;
    for (QWidget *child : w->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(w) || textOf(child).isEmpty())
            continue;
        const QString text = textOf(child);
        german += text.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]|en\\b"))) ? 1 : 0;
        const QString problem = cutOff(child);
        if (!problem.isEmpty())
            problems << QStringLiteral("%1 \"%2\": %3").arg(child->objectName(), text, problem);
    }
    QVERIFY2(german > 0, "no German text shown: the translation was not loaded");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
