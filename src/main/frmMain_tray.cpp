// The tray icon, hiding on minimise, showing again and closing.
#include "main/frmMain.h"

#include "platform/clipboard.h"
#include "platform/taskbar.h"
#include "platform/traywindow.h"
#include "platform/usersettings.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace
{
// The icon beside the data files, or the built-in one when that is missing or unreadable.
QIcon trayPicture()
{
    const QString file = QStringLiteral("tresIcon.ico");
    if (QFile::exists(file)) {
        QIcon icon(file);
        if (!icon.availableSizes().isEmpty())
            return icon;
    }
    return QIcon(QStringLiteral(":/tresmora.svg"));
}
} // namespace

void TfrmMain::AddTrayIcon()
{
    m_minimiseWatcher = new MinimiseWatcher(this);
    connect(m_minimiseWatcher, &MinimiseWatcher::minimised, this, &TfrmMain::AppMinimize);
    // Without a tray a hidden window could never come back, so it stays minimised instead.
    m_minimiseWatcher->setHidesWindow(QSystemTrayIcon::isSystemTrayAvailable());

    TrayIcon = new QSystemTrayIcon(trayPicture(), this);
    TrayIcon->setToolTip(QStringLiteral("Tresmora"));
    TrayIcon->setContextMenu(pmnuIcon);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    mnuShowAppClick();
            });
    TrayIcon->show();
    // Without a tray the taskbar entry is the only way back to a minimised window.
    if (m_minimiseWatcher->hidesWindow())
        m_platform.taskbar.setEntryVisible(this, false);
}

void TfrmMain::RemoveTrayIcon()
{
    if (!TrayIcon)
        return;
    TrayIcon->hide();
    delete TrayIcon;
    TrayIcon = nullptr;
}

void TfrmMain::AppMinimize()
{
    if (m_minimiseWatcher && m_minimiseWatcher->hidesWindow()) {
        m_platform.taskbar.setEntryVisible(this, false);
        // After the state change has ended, as the hiding itself is.
        if (m_platform.settings.security().LockOnHide)
            QTimer::singleShot(0, this, &TfrmMain::lockWhenFree);
    }
    ui->mnuShowApp->setEnabled(!m_locked);
}

void TfrmMain::mnuShowAppClick()
{
    // Showing the closed records means opening them: a left press on the icon, a second start.
    if (m_locked) {
        QTimer::singleShot(0, this, &TfrmMain::mnuUnlockClick);
        return;
    }
    m_platform.taskbar.setEntryVisible(this, true);
    ui->mnuShowApp->setEnabled(false);
    restoreWindow(this);
}

void TfrmMain::showFromAnotherStart(const QByteArray &activationToken)
{
    mnuShowAppClick();
    // A window on screen may be behind others: the start the user just made brings it, or the
    // box open over it, to the front. A locked window's password box follows on top of it.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = this;
    if (front->isVisible())
        bringToFront(front, activationToken);
}

void TfrmMain::mnuExitAppClick()
{
    m_exitAsked = true;
    close();
}

void TfrmMain::mnuExitClick()
{
    m_exitAsked = true;
    close();
}

void TfrmMain::FormClose()
{
    if (m_clipboardForgetter)
        m_clipboardForgetter->forget();
    RemoveTrayIcon();
    emit closed();
}
