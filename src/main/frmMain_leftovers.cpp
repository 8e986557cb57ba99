// Another computer's version found at start beside Info File, left by a save that was cut short,
// and kept as a numbered backup (store/leftovers.h): named once, when the window stands.
#include "main/frmMain.h"

#include "platform/dialogs.h"
#include "store/leftovers.h"

#include <QTimer>

void TfrmMain::nameKeptLeftovers(const QStringList &keptAs, const QString &folder)
{
    const QString text = keptLeftoversNotice(keptAs, folder);
    if (text.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, text] { m_platform.dialogs.showMessage(text); });
}
