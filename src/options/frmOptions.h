#pragma once

#include "platform/usersettings.h"

#include <QDialog>

#include <QCoreApplication>
#include <memory>

namespace Ui
{
class TfrmOptions;
}

namespace OptionsText
{
inline QString NotSaved()
{
    return QCoreApplication::translate(
        "OptionsText",
        "The options could not be written to \"%1\". They apply until Tresmora ends.");
}
inline QString AutostartNotSaved()
{
    return QCoreApplication::translate(
        "OptionsText", "The entry that starts Tresmora at log-in could not be changed at \"%1\".");
}
inline QString NoTray()
{
    return QCoreApplication::translate(
        "OptionsText", "This desktop shows no tray: closing the window ends Tresmora.");
}
} // namespace OptionsText

// The Options dialog: the clipboard's clearing, what locks the program, and how it fits into the
// desktop session (closing to the tray, starting at log-in). The idle time shows
// in minutes; a value in seconds written to the file by hand is kept unless the minutes change.
class TfrmOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmOptions(QWidget *parent = nullptr);
    ~TfrmOptions() override;

    // busThere: whether the desktop's lock and sleep signals can be heard at all.
    void setValues(const SecuritySettings &values, bool busThere);
    SecuritySettings values() const;
    // trayThere: whether the window can be hidden to a tray at all.
    void setDesktopValues(const DesktopSettings &values, bool trayThere);
    DesktopSettings desktopValues() const;

    Ui::TfrmOptions *form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::TfrmOptions> ui;
    SecuritySettings m_shown;
};
