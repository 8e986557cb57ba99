#pragma once

#include "platform/usersettings.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class TfrmOptions;
}

namespace OptionsText
{
inline const QString NotSaved =
    QStringLiteral("The options could not be written to \"%1\". They apply until Tresmora ends.");
} // namespace OptionsText

// The Options dialog: the clipboard's clearing and what locks the program. The idle time shows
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

    Ui::TfrmOptions *form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::TfrmOptions> ui;
    SecuritySettings m_shown;
};
