#pragma once

#include <QByteArray>
#include <QString>

// The lock and the clipboard's forgetting.
struct SecuritySettings {
    int ClearClipboardSeconds = 10; // 0: never
    int LockAfterIdleSeconds = 0;   // 0: never
    bool LockOnScreenLock = true;
    bool LockOnHide = false;

    friend bool operator==(const SecuritySettings &, const SecuritySettings &) = default;
};

// The password generator's last choices.
struct GeneratorSettings {
    int Length = 20;
    bool UpperCase = true;
    bool LowerCase = true;
    bool Digits = true;
    bool Symbols = true;
    bool LeaveOutLookAlikes = false;

    friend bool operator==(const GeneratorSettings &, const GeneratorSettings &) = default;
};

// How the program fits into the desktop session.
struct DesktopSettings {
    bool StartAtLogin = false;     // the autostart entry, not a line of the options file
    bool CloseHidesToTray = false; // the window's close box hides it to the tray

    friend bool operator==(const DesktopSettings &, const DesktopSettings &) = default;
};

// The user's options. They belong to the computer, not to the data folder, so two computers
// sharing a synced folder keep their own: one INI file, read once when made. A missing,
// unreadable or nonsensical file gives the defaults; values out of range are clamped. The
// defaults and the ranges live here and nowhere else.
class UserSettings
{
public:
    // $XDG_CONFIG_HOME/tresmora/tresmora.conf, else ~/.config/tresmora/tresmora.conf.
    static QString defaultPath();

    explicit UserSettings(QString path = defaultPath());

    const SecuritySettings &security() const { return m_security; }
    const GeneratorSettings &generator() const { return m_generator; }
    const DesktopSettings &desktop() const { return m_desktop; }
    // The main window's size and place on this computer (QWidget::saveGeometry), empty when none
    // was kept yet.
    const QByteArray &mainWindowGeometry() const { return m_mainWindowGeometry; }

    // Keep the new values and write them to the file; false when the file could not be written
    // (the values are in use all the same).
    bool setSecurity(const SecuritySettings &security);
    bool setGenerator(const GeneratorSettings &generator);
    // Also writes or removes the autostart entry in the config home the options file is in.
    bool setDesktop(const DesktopSettings &desktop);
    bool setMainWindowGeometry(const QByteArray &geometry);

    const QString &path() const { return m_path; }
    // The autostart entry: <config home>/autostart/tresmora.desktop, the options file being
    // <config home>/tresmora/tresmora.conf.
    QString autostartEntry() const;

private:
    void read();
    bool write();

    QString m_path;
    SecuritySettings m_security;
    GeneratorSettings m_generator;
    DesktopSettings m_desktop;
    QByteArray m_mainWindowGeometry;
};

namespace SettingsRange
{
inline constexpr int ClearClipboardMin = 5;
inline constexpr int ClearClipboardMax = 600;
inline constexpr int LockAfterIdleMinutesMin = 1;
inline constexpr int LockAfterIdleMinutesMax = 1440;
inline constexpr int GeneratorLengthMin = 4;
inline constexpr int GeneratorLengthMax = 128;
} // namespace SettingsRange
