#include "generator/frmGenerate.h"
#include "mainwindow.h"
#include "options/frmOptions.h"
#include "platform/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <map>
#include <tuple>

// In each shipped language every button, check box and label of the windows the user sees most
// shows its whole text.
class TestLanguageFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsFit_data();
    void textsFit();
};

void TestLanguageFit::cleanup()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestLanguageFit::textsFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    // A word that only a translated text of the window holds, to know the language is there.
    QTest::addColumn<QString>("translated");
    const QString german = QStringLiteral("[äöüÄÖÜß]|en\\b");
    const QString french = QStringLiteral("[éèàêçÉÀ]|\\ble\\b|\\bla\\b");
    for (const auto &[name, locale, word] :
         {std::tuple{"German", "de_DE", german}, std::tuple{"French", "fr_FR", french}}) {
        for (const char *window : {"main", "Add Item", "Options", "Generate Password", "About"})
            QTest::addRow("%s %s", name, window)
                << QString::fromLatin1(locale) << QString::fromLatin1(window) << word;
    }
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

// What of the widget's text is cut off, or empty when it fits. A push button's size hint has the
// style's floor of about 80 pixels, which the forms lift for short captions; what counts is the
// text within the button's margins and frame.
QString cutOff(const QWidget *w)
{
    QSize need = w->sizeHint();
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        const QStyle *style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        QString shown = button->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
        need.setWidth(button->fontMetrics().horizontalAdvance(shown) + margin + 2 * frame);
        need.setHeight(button->fontMetrics().height());
    }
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

void TestLanguageFit::textsFit()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, translated);
    QVERIFY(!installTranslations(*qApp, QLocale(locale)).isEmpty());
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
    // The window's title counts too: the About box's is its one word that changes.
    const QRegularExpression word(translated);
    int shownTranslated = w->windowTitle().contains(word) ? 1 : 0;
    for (QWidget *child : w->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(w) || textOf(child).isEmpty())
            continue;
        const QString text = textOf(child);
        shownTranslated += text.contains(word) ? 1 : 0;
        const QString problem = cutOff(child);
        if (!problem.isEmpty())
            problems << QStringLiteral("%1 \"%2\": %3").arg(child->objectName(), text, problem);
    }
    QVERIFY2(shownTranslated > 0, "no translated text shown: the translation was not loaded");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
