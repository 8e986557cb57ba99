#include "main/frmMain.h"

#include "AddItem/frmAddItem.h"
#include "about/frmAbout.h"
#include "entry/startup.h"
#include "main/eventhook.h"
#include "platform/accessibility.h"
#include "platform/dialogs.h"
#include "platform/memolines.h"
#include "platform/onelineedit.h"
#include "platform/secretfields.h"
#include "platform/text.h"
#include "platform/textwidthbuttons.h"
#include "platform/traywindow.h"
#include "platform/usersettings.h"
#include "platform/windowplace.h"
#include "ui_frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace
{
// The desktop's font, with the field captions and the search result larger by the form's
// proportions (13 and 16 pixels to its 11).
void useDesktopFont(Ui::TfrmMain &ui)
{
    const auto enlarge = [](QWidget *widget, qreal factor) {
        QFont font = widget->font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(qRound(font.pixelSize() * factor));
        widget->setFont(font);
    };
    for (QWidget *caption : {ui.Label2, ui.Label3, ui.Label5, ui.Label6, ui.Label7, ui.Label11})
        enlarge(caption, 13.0 / 11.0);
    enlarge(ui.lblResult, 16.0 / 11.0);
}
} // namespace

TfrmMain::TfrmMain(Platform platform, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMain>()), m_platform(platform),
      m_keeper(new Keeper([this](const QString &text) { m_platform.dialogs.showMessage(text); },
                          QStringLiteral("Info.trm"), this)),
      m_tree(nullptr)
{
    // The entry check comes before the window is built, so its box is on screen at once; the
    // rest of the start-up (FormCreate) runs once the window stands.
    std::shared_ptr<const ProtectionKey> key;
    QByteArray opened;
    Closing = !warnIfNoLongerProtected(true) ||
              CheckEntry(m_platform.dialogs, {}, &key, &opened) == EntryCheck::Refused;
    installAccessibleInterfaces();
    ui->setupUi(this);
    setUpLockedPage();
    // Drawn at every size the desktop asks for, over the form's bitmap icon.
    setWindowIcon(QIcon(QStringLiteral(":/tresmora.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    useDesktopFont(*ui);
    fitButtonsToText(this);
    // The designed client area, or what a larger desktop font needs.
    resize(QSize(570, 441 + menuBar()->sizeHint().height()).expandedTo(minimumSizeHint()));
    // Every control takes its place before the window is first shown, as a click may come first.
    layout()->activate();
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->layout())
            w->layout()->activate();
    }
    new WindowPlace(this, m_platform.settings, QPoint(188, 75));
    // uic does not apply a child's visibility; the form marks the controls hidden by design.
    for (QWidget *w : ui->centralwidget->findChildren<QWidget *>()) {
        if (w->property("designedHidden").toBool())
            w->hide();
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->edtLogin), static_cast<QWidget *>(ui->edtPw),
                       static_cast<QWidget *>(ui->edtURL), static_cast<QWidget *>(ui->memoDscp)})
        w->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QLineEdit *edit : {ui->edtLogin, ui->edtPw, ui->edtURL, ui->edtHide, ui->edtKeyword})
        makeOneLineEdit(edit);
    markSecretField(ui->edtPw);
    clipboardForgetter(); // from now on the secret fields copy through it
    m_tree = TreeWidgetNodeTree(ui->treCntn);
    int index = 0;
    for (const char *name : {":/folder-closed.svg", ":/page.svg", ":/folder-open.svg"}) {
        // The same picture for the selected state, so a selected node looks like the others.
        m_pictures[index].addFile(QString::fromLatin1(name), {}, QIcon::Normal);
        m_pictures[index++].addFile(QString::fromLatin1(name), {}, QIcon::Selected);
    }
    setUpTree();
    setUpRenaming();
    buildMenus();
    connectHandlers();
    setUpAccessibility();
    setUpGenerator();
    // Ctrl+F, as everywhere on the desktop, goes to the search box.
    auto *find = new QAction(this);
    find->setObjectName("actFind");
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        ui->edtKeyword->setFocus(Qt::ShortcutFocusReason);
        ui->edtKeyword->selectAll();
    });
    FormCreate(std::move(key), opened);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setForms(TfrmAddItem *addItem, TfrmAbout *about)
{
    frmAddItem = addItem;
    frmAbout = about;
}

// The dialogs are made on first use, once, and kept: nothing of them delays the first window.
TfrmAddItem *TfrmMain::addItemForm()
{
    if (!frmAddItem)
        frmAddItem = new TfrmAddItem(m_platform.dialogs, m_platform.settings, this);
    return frmAddItem;
}

TfrmAbout *TfrmMain::aboutForm()
{
    if (!frmAbout)
        frmAbout = new TfrmAbout(m_platform.shell, this);
    return frmAbout;
}

void TfrmMain::setUpTree()
{
    auto *selection = new AnnouncingSelectionModel(ui->treCntn->model(), ui->treCntn);
    ui->treCntn->setSelectionModel(selection);
    const auto nodeOf = [](const QModelIndex &index) {
        return index.isValid() ? static_cast<QTreeWidgetItem *>(index.internalPointer()) : nullptr;
    };
    selection->setGate(
        [this, nodeOf](const QModelIndex &next) { return treCntnChanging(nodeOf(next)); });
    connect(selection, &AnnouncingSelectionModel::selectedNodeChanged, this,
            [this, nodeOf](const QModelIndex &node) { treCntnChange(nodeOf(node)); });
    connect(ui->treCntn, &QTreeWidget::itemCollapsed, this, &TfrmMain::treCntnCollapsed);
    connect(ui->treCntn, &QTreeWidget::itemExpanded, this, &TfrmMain::treCntnExpanded);
}

void TfrmMain::buildMenus()
{
    PMenuTree = new QMenu(this);
    PMenuTree->setObjectName("PMenuTree");
    PMenuTree->addActions({ui->mnuAddGrp, ui->mnuEditGrp, ui->mnuDelGrp});
    PMenuTree->addSeparator()->setObjectName("N1");
    PMenuTree->addActions({ui->mnuAddItem, ui->mnuEditItem, ui->mnuDelItem});

    PMenuLogin = new QMenu(this);
    PMenuLogin->setObjectName("PMenuLogin");
    PMenuLogin->addActions({ui->mnuLoginCopy, ui->mnuLoginPaste, ui->mnuLoginClear});
    PMenuPw = new QMenu(this);
    PMenuPw->setObjectName("PMenuPw");
    PMenuPw->addActions({ui->mnuPwCopy, ui->mnuPwPaste, ui->mnuPwClear});
    PMenuURL = new QMenu(this);
    PMenuURL->setObjectName("PMenuURL");
    PMenuURL->addActions({ui->mnuURLCopy, ui->mnuURLPaste, ui->mnuURLGo, ui->mnuURLClear});

    pmnuIcon = new QMenu(this);
    pmnuIcon->setObjectName("pmnuIcon");
    pmnuIcon->addAction(ui->mnuShowApp);
    pmnuIcon->addSeparator()->setObjectName("N2");
    pmnuIcon->addActions({ui->mnuCopyLogin, ui->mnuCopyPw, ui->mnuGoURL});
    pmnuIcon->addSeparator()->setObjectName("N3");
    pmnuIcon->addActions({ui->mnuLock, ui->mnuExitApp});

    const auto popUpOn = [this](QWidget *widget, QMenu *menu) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, menu,
                [widget, menu](const QPoint &at) { menu->popup(widget->mapToGlobal(at)); });
    };
    popUpOn(ui->treCntn, PMenuTree);
    popUpOn(ui->edtLogin, PMenuLogin);
    popUpOn(ui->edtPw, PMenuPw);
    popUpOn(ui->edtURL, PMenuURL);
}

void TfrmMain::connectHandlers()
{
    const auto onClick = [this](QAbstractButton *button, void (TfrmMain::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    const auto onTrigger = [this](QAction *action, void (TfrmMain::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    onClick(ui->cbShowPw, &TfrmMain::cbShowPwClick);
    onClick(ui->cbModify, &TfrmMain::cbModifyClick);
    onClick(ui->btnChg, &TfrmMain::btnChgClick);
    onClick(ui->btnLgnCpy, &TfrmMain::btnLgnCpyClick);
    onClick(ui->btnPwCpy, &TfrmMain::btnPwCpyClick);
    onClick(ui->btnLch, &TfrmMain::btnLchClick);
    new EventHook(ui->lblURL, [this](QObject *watched, QEvent *event) {
        if (event->type() != QEvent::MouseButtonRelease)
            return;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
            lblURLClick();
    });
    onClick(ui->btnAddItem, &TfrmMain::btnAddItemClick);
    onClick(ui->btnDelItem, &TfrmMain::btnDelItemClick);
    onClick(ui->btnAddGrp, &TfrmMain::btnAddGrpClick);
    onClick(ui->btnEditGrp, &TfrmMain::btnEditGrpClick);
    onClick(ui->btnDelGrp, &TfrmMain::btnDelGrpClick);
    onClick(ui->btnSearch, &TfrmMain::btnSearchClick);
    onClick(ui->btnNext, &TfrmMain::btnNextClick);
    onClick(ui->btnPrev, &TfrmMain::btnPrevClick);

    onTrigger(ui->mnuChgPw, &TfrmMain::mnuChgPwClick);
    onTrigger(ui->mnuProtect, &TfrmMain::mnuProtectClick);
    onTrigger(ui->mnuImport, &TfrmMain::mnuImportClick);
    onTrigger(ui->mnuImportPreview, &TfrmMain::mnuImportPreviewClick);
    onTrigger(ui->mnuExport, &TfrmMain::mnuExportClick);
    onTrigger(ui->mnuHealth, &TfrmMain::mnuHealthClick);
    onTrigger(ui->mnuExit, &TfrmMain::mnuExitClick);
    onTrigger(ui->mnuManual, &TfrmMain::mnuManualClick);
    onTrigger(ui->mnuFAQ, &TfrmMain::mnuFAQClick);
    onTrigger(ui->mnuAbout, &TfrmMain::mnuAboutClick);
    onTrigger(ui->mnuAddGrp, &TfrmMain::mnuAddGrpClick);
    onTrigger(ui->mnuEditGrp, &TfrmMain::mnuEditGrpClick);
    onTrigger(ui->mnuDelGrp, &TfrmMain::mnuDelGrpClick);
    onTrigger(ui->mnuAddItem, &TfrmMain::mnuAddItemClick);
    onTrigger(ui->mnuEditItem, &TfrmMain::mnuEditItemClick);
    onTrigger(ui->mnuDelItem, &TfrmMain::mnuDelItemClick);
    onTrigger(ui->mnuLoginCopy, &TfrmMain::mnuLoginCopyClick);
    onTrigger(ui->mnuLoginPaste, &TfrmMain::mnuLoginPasteClick);
    onTrigger(ui->mnuLoginClear, &TfrmMain::mnuLoginClearClick);
    onTrigger(ui->mnuPwCopy, &TfrmMain::mnuPwCopyClick);
    onTrigger(ui->mnuPwPaste, &TfrmMain::mnuPwPasteClick);
    onTrigger(ui->mnuPwClear, &TfrmMain::mnuPwClearClick);
    onTrigger(ui->mnuURLCopy, &TfrmMain::mnuURLCopyClick);
    onTrigger(ui->mnuURLPaste, &TfrmMain::mnuURLPasteClick);
    onTrigger(ui->mnuURLGo, &TfrmMain::mnuURLGoClick);
    onTrigger(ui->mnuURLClear, &TfrmMain::mnuURLClearClick);
    onTrigger(ui->mnuShowApp, &TfrmMain::mnuShowAppClick);
    onTrigger(ui->mnuCopyLogin, &TfrmMain::mnuCopyLoginClick);
    onTrigger(ui->mnuCopyPw, &TfrmMain::mnuCopyPwClick);
    onTrigger(ui->mnuGoURL, &TfrmMain::mnuGoURLClick);
    onTrigger(ui->mnuExitApp, &TfrmMain::mnuExitAppClick);
    onTrigger(ui->mnuOptions, &TfrmMain::mnuOptionsClick);
    onTrigger(ui->mnuLock, &TfrmMain::mnuLockClick);
    onTrigger(ui->mnuUnlock, &TfrmMain::mnuUnlockClick);
}

// The start-up after the entry check: the records, then the tray.
void TfrmMain::FormCreate(std::shared_ptr<const ProtectionKey> key, const QByteArray &opened)
{
    // Nothing of the records is read for a start that failed the entry check.
    if (Closing)
        return;
    setUpSync();
    openRecords(std::move(key), opened);
    AddTrayIcon();
    // The idle count and the desktop's signals start once the window stands.
    QMetaObject::invokeMethod(this, &TfrmMain::setUpLock, Qt::QueuedConnection);
}

void TfrmMain::openRecords(std::shared_ptr<const ProtectionKey> key, const QByteArray &opened)
{
    const bool protectedBytes = !opened.isEmpty();
    m_keeper->open(std::move(key), m_tree,
                   protectedBytes ? std::optional<QByteArray>(opened) : std::nullopt);
    updatePictures();
    showProtection();
    lookAtConflictCopies();
    offerToDeleteKeptCopies();
    // The file may have been replaced while the password box was up: what is there now is looked
    // at as another writer's version, once the window stands.
    if (protectedBytes)
        QTimer::singleShot(0, this, &TfrmMain::syncWithDisk);
}

void TfrmMain::showRefusal(const Refusal &refusal)
{
    if (refusal.beep)
        m_platform.dialogs.beep();
    m_platform.dialogs.showMessage(refusal.text);
}

bool TfrmMain::SaveRecordFile()
{
    return m_keeper->save();
}

QTreeWidgetItem *TfrmMain::selectedNode() const
{
    const QModelIndex node =
        static_cast<AnnouncingSelectionModel *>(ui->treCntn->selectionModel())->selectedNode();
    return node.isValid() ? static_cast<QTreeWidgetItem *>(node.internalPointer()) : nullptr;
}

std::optional<int> TfrmMain::selectedItem() const
{
    return FindItemForNode(m_keeper->tables(), m_tree, selectedNode());
}

// --- selection and the detail panel ---

void TfrmMain::treCntnChange(QTreeWidgetItem *node)
{
    if (!node) {
        showNoNodeState();
        return;
    }
    if (node->parent() == nullptr) {
        showGroupState();
        return;
    }
    ui->btnDelItem->setEnabled(true);
    ui->mnuDelItem->setEnabled(true);
    setGroupCommandsEnabled(false);
    setItemCommandsEnabled(true);
    if (ui->cbModify->isChecked())
        ui->mnuEditItem->setEnabled(true);

    const auto k = FindItemForNode(m_keeper->tables(), m_tree, node);
    if (!k)
        return;
    const TDetail &item = m_keeper->tables().Items[*k];

    ui->edtLogin->setText(toDisplayText(item.Login));
    ui->lblLogin->setText(ui->edtLogin->text());
    const bool hasLogin = !ui->edtLogin->text().isEmpty();
    ui->btnLgnCpy->setEnabled(hasLogin);
    ui->mnuLoginCopy->setEnabled(hasLogin);

    const QString shown = ui->cbShowPw->isChecked() ? toDisplayText(item.Password) : MainText::Mask;
    ui->edtPw->setText(shown);
    ui->lblPw->setText(shown);
    ui->edtHide->setText(toDisplayText(item.Password));
    const bool hasPw = !ui->edtPw->text().isEmpty();
    ui->btnPwCpy->setEnabled(hasPw);
    ui->mnuPwCopy->setEnabled(hasPw);

    ui->edtURL->setText(toDisplayText(item.URL));
    ui->lblURL->setText(ui->edtURL->text());
    const bool hasURL = !ui->edtURL->text().isEmpty();
    ui->btnLch->setEnabled(hasURL);
    ui->mnuURLCopy->setEnabled(hasURL);

    showMemoLines(*ui->memoDscp, item.Dscp);
}

// A group: the panel is emptied and the item commands switched off.
void TfrmMain::showGroupState()
{
    ui->lblLogin->clear();
    ui->edtLogin->clear();
    ui->lblPw->clear();
    ui->edtPw->clear();
    ui->lblURL->clear();
    ui->edtURL->clear();
    ui->memoDscp->clear();

    ui->btnDelItem->setEnabled(false);
    ui->mnuDelItem->setEnabled(false);
    setGroupCommandsEnabled(true);

    ui->mnuEditItem->setEnabled(false);
    setItemCommandsEnabled(false);
}

// The commands that need an item node: editing, showing the password, copying and launching.
void TfrmMain::setItemCommandsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->cbModify), static_cast<QWidget *>(ui->cbShowPw),
                       static_cast<QWidget *>(ui->btnLgnCpy), static_cast<QWidget *>(ui->btnPwCpy),
                       static_cast<QWidget *>(ui->btnLch)})
        w->setEnabled(on);
    for (QAction *a : {ui->mnuCopyLogin, ui->mnuCopyPw, ui->mnuGoURL})
        a->setEnabled(on);
}

// The commands that need a group node: Add Item and the group's Edit and Delete.
void TfrmMain::setGroupCommandsEnabled(bool on)
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->btnAddItem), static_cast<QWidget *>(ui->btnDelGrp),
          static_cast<QWidget *>(ui->btnEditGrp)})
        w->setEnabled(on);
    for (QAction *a : {ui->mnuAddItem, ui->mnuDelGrp, ui->mnuEditGrp})
        a->setEnabled(on);
}

// The selection went away (a click on the tree's empty area, the last node deleted): the group
// state's empty panel, and no command that needs a node.
void TfrmMain::showNoNodeState()
{
    showGroupState();
    setGroupCommandsEnabled(false);
}

void TfrmMain::cbShowPwClick()
{
    const QString shown = ui->cbShowPw->isChecked() ? ui->edtHide->text() : MainText::Mask;
    ui->edtPw->setText(shown);
    ui->lblPw->setText(shown);
}

// --- node pictures ---

int TfrmMain::treCntnGetImageIndex(QTreeWidgetItem *node) const
{
    if (node->parent())
        return 1;
    return node->isExpanded() ? 2 : 0;
}

void TfrmMain::updatePicture(QTreeWidgetItem *node)
{
    node->setIcon(0, m_pictures[treCntnGetImageIndex(node)]);
}

// Every node's picture, after the tree was filled from the tables.
void TfrmMain::updatePictures()
{
    for (int g = 0; g < ui->treCntn->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treCntn->topLevelItem(g);
        updatePicture(group);
        for (int i = 0; i < group->childCount(); ++i)
            updatePicture(group->child(i));
    }
}

void TfrmMain::treCntnCollapsed(QTreeWidgetItem *node)
{
    updatePicture(node);
    ui->treCntn->viewport()->update();
    // An item hidden by the collapse cannot stay selected: the group takes the selection, through
    // the same changing and changed handlers as any move. A refused move opens the group again.
    QTreeWidgetItem *selected = selectedNode();
    if (!selected || selected->parent() != node)
        return;
    ui->treCntn->setCurrentItem(node);
    if (selectedNode() != node)
        node->setExpanded(true);
}

void TfrmMain::treCntnExpanded(QTreeWidgetItem *node)
{
    updatePicture(node);
    ui->treCntn->viewport()->update();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The close box hides to the tray where the user chose so and a tray is there to come back
    // from; Exit and the tray's Exit Application still end the program, and so does the end of
    // the desktop session, which a refused close would hold up.
    if (!m_exitAsked && !Closing && !qApp->isSavingSession() &&
        m_platform.settings.desktop().CloseHidesToTray && TrayIcon && m_minimiseWatcher &&
        m_minimiseWatcher->hidesWindow()) {
        event->ignore();
        showMinimized(); // the one way to the tray: the minimise watcher hides the window
        return;
    }
    if (!Closing)
        m_keeper->keepUnsaved();
    FormClose();
    event->accept();
}
