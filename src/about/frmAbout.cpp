#include "about/frmAbout.h"

#include "platform/shell.h"
#include "settings.h"
#include "ui_frmAbout.h"
#include "version.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

TfrmAbout::TfrmAbout(Shell &shell, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()), m_shell(shell)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    ui->ProgramIcon->setPixmap(QIcon(QStringLiteral(":/tresmora.svg")).pixmap(32, 32));
    ui->ProgramIcon->setAlignment(Qt::AlignCenter);
    ui->Version->setText(tr("Version %1").arg(QLatin1String(ProgramVersion)));
    ui->Label2->setText(QString::fromUtf8(Settings::HomePageAddress));
    ui->Label2->installEventFilter(this);
    // The link is reached with Tab after OK and opened with Space or Enter; the focus is drawn,
    // as a label draws none of its own.
    ui->Label2->setFocusPolicy(Qt::TabFocus);
    ui->Label2->setStyleSheet(QStringLiteral(
        "QLabel:focus { background: palette(highlight); color: palette(highlighted-text); }"));
    ui->Label2->setAccessibleDescription(tr("Opens the home page in the web browser"));
    setTabOrder(ui->OKButton, ui->Label2);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::Label2Click()
{
    m_shell.open(QString::fromUtf8(Settings::HomePageAddress));
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Label2 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press dragged off the link before its release is taken back, as on a button.
        if (mouse->button() == Qt::LeftButton &&
            ui->Label2->rect().contains(mouse->position().toPoint())) {
            Label2Click();
            return true;
        }
    }
    if (watched == ui->Label2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Label2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Each opening starts on OK, as when it was the box's only stop, wherever Tab left it.
    ui->OKButton->setFocus();
    // The box opens centred on the screen, not on the window that opened it: the screen that
    // window is on, so it comes up where the user is looking.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : this;
    const QScreen *screen = owner->screen();
    if (!screen)
        return;
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                             screen->availableGeometry())
             .topLeft());
}
