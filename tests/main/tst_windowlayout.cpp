#include "mainwindow.h"

#include "ui_frmAddItem.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The main window and Add Item in the desktop's font: their controls take it, their texts fit,
// and both keep their arrangement as they grow; the main window keeps its size and place.
class TestWindowLayout : public QObject
{
    Q_OBJECT

    QFont m_font;

    static int pixels(const QWidget *widget) { return QFontInfo(widget->font()).pixelSize(); }

    // Every caption and button shows its whole text.
    static void verifyTextsFit(const QWidget *form)
    {
        for (const QPushButton *button : form->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(form))
                QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                         qPrintable(button->objectName()));
        }
        for (const QLabel *label : form->findChildren<QLabel *>()) {
            if (label->isVisibleTo(form) && !label->text().isEmpty())
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->objectName()));
        }
    }

private slots:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup() { QApplication::setFont(m_font); }

    void desktopFontReachesTheMainWindow_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::newRow("9 pt") << 9.0;
        QTest::newRow("15 pt") << 15.0;
    }

    void desktopFontReachesTheMainWindow()
    {
        QFETCH(qreal, points);
        QFont font = m_font;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        MainWindow m;
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        const int desktop = QFontInfo(font).pixelSize();
        for (const QWidget *w : std::initializer_list<const QWidget *>{
                 m.ui().edtLogin, m.ui().btnAddItem, m.ui().edtKeyword, m.ui().Label1,
                 m.ui().treCntn, m.ui().memoDscp})
            QCOMPARE(pixels(w), desktop);
        // The field captions and the search result stand out as the form has them.
        QVERIFY(pixels(m.ui().Label5) > desktop);
        QVERIFY(pixels(m.ui().lblResult) > pixels(m.ui().Label5));
        verifyTextsFit(m.window.get());
        QVERIFY(m.ui().centralwidget->width() >= 570);
        QVERIFY(m.ui().centralwidget->height() >= 441);
    }

    void desktopFontReachesAddItem()
    {
        QFont font = m_font;
        font.setPointSizeF(15);
        QApplication::setFont(font);
        TestDir dir;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        ScriptedDialogs dialogs;
        TfrmAddItem dialog(dialogs, settings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui::TfrmAddItem &ui = *dialog.form();
        const int desktop = QFontInfo(font).pixelSize();
        for (const QWidget *w : std::initializer_list<const QWidget *>{ui.edtTitle, ui.Label2,
                                                                       ui.memoDscp, ui.btnCancel})
            QCOMPARE(pixels(w), desktop);
        verifyTextsFit(&dialog);
        QVERIFY(dialog.width() >= 536);
        dialog.hide();
    }

    // At its designed size the window keeps the designed regions: the tree beside the detail
    // panel at 153 to 417, the bottom panel across the whole width below both.
    void mainWindowKeepsItsRegionsAsItGrows()
    {
        MainWindow m;
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        QCOMPARE(m.ui().centralwidget->size(), QSize(570, 441));
        const auto verifyRegions = [&] {
            const QRect tree = m.ui().treCntn->geometry();
            const QRect detail = m.ui().Panel2->geometry();
            const QRect bottom = m.ui().Panel1->geometry();
            const int width = m.ui().centralwidget->width();
            QCOMPARE(tree.left(), 0);
            QCOMPARE(detail.left(), tree.right() + 1);
            QCOMPARE(detail.right(), width - 1);
            QCOMPARE(bottom.width(), width);
            QCOMPARE(bottom.top(), tree.bottom() + 1);
            QCOMPARE(bottom.bottom(), m.ui().centralwidget->height() - 1);
            const double share = double(tree.width()) / width;
            QVERIFY2(share > 0.2 && share < 0.34, qPrintable(QString::number(share)));
        };
        verifyRegions();
        const int memoWidth = m.ui().memoDscp->width();
        const int memoHeight = m.ui().memoDscp->height();
        const int bottomHeight = m.ui().Panel1->height();

        m.window->resize(m.window->width() + 400, m.window->height() + 300);
        QTRY_VERIFY(m.ui().centralwidget->width() >= 970);
        verifyRegions();
        QVERIFY(m.ui().memoDscp->width() > memoWidth);
        QVERIFY(m.ui().memoDscp->height() > memoHeight + 200);
        QCOMPARE(m.ui().Panel1->height(), bottomHeight);
        // The buttons stay at the panel's right edge.
        QVERIFY(m.ui().btnAddItem->geometry().right() > m.ui().Panel2->width() - 60);
    }

    void addItemGrowsWithItsWindow()
    {
        TestDir dir;
        UserSettings settings(QStringLiteral("tresmora.conf"));
        ScriptedDialogs dialogs;
        TfrmAddItem dialog(dialogs, settings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(536, 392));
        Ui::TfrmAddItem &ui = *dialog.form();
        const QSize memo = ui.memoDscp->size();
        dialog.resize(836, 592);
        QTRY_COMPARE(dialog.size(), QSize(836, 592));
        QCOMPARE(ui.memoDscp->width(), memo.width() + 300);
        QCOMPARE(ui.memoDscp->height(), memo.height() + 200);
        QCOMPARE(ui.edtTitle->geometry().right(), ui.memoDscp->geometry().right());
        QCOMPARE(ui.btnCancel->geometry().right(), ui.memoDscp->geometry().right());
        dialog.hide();
    }

    // The size and place belong to this computer: kept in the options file when the window is
    // hidden, and taken up by the next start.
    void mainWindowPlaceIsKept()
    {
        MainWindow m;
        QCOMPARE(m.window->pos(), QPoint(188, 75));
        m.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.window.get()));
        m.window->setGeometry(QRect(QPoint(300, 200), QSize(800, 600)));
        QTRY_COMPARE(m.window->size(), QSize(800, 600));
        m.window->hide();
        const UserSettings again(m.platform.settings.path());
        QVERIFY(!again.mainWindowGeometry().isEmpty());

        QWidget next;
        next.restoreGeometry(again.mainWindowGeometry());
        QCOMPARE(next.size(), QSize(800, 600));
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
