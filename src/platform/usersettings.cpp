#include "platform/usersettings.h"
#include "platform/owneronly.h"

#include "platform/autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace
{
// A number setting: 0 stays 0 (never) where zero means off; anything else is clamped into
// [low, high]; text that is no number gives the default.
int readInt(const QSettings &file, const QString &key, int fallback, int low, int high,
            bool zeroIsOff)
{
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    if (!file.contains(key) || !ok)
        return fallback;
    if (zeroIsOff && value <= 0)
        return 0;
    return std::clamp(value, low, high);
}

bool readBool(const QSettings &file, const QString &key, bool fallback)
{
    if (!file.contains(key))
        return fallback;
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text == u"true" || text == u"1" || text == u"yes" || text == u"on")
        return true;
    if (text == u"false" || text == u"0" || text == u"no" || text == u"off")
        return false;
    return fallback;
}
} // namespace

QString UserSettings::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/tresmora/tresmora.conf");
}

UserSettings::UserSettings(QString path) : m_path(std::move(path))
{
    read();
}

QString UserSettings::autostartEntry() const
{
    // By name: the folders need not exist yet.
    const QString optionsFolder = QFileInfo(m_path).absolutePath();
    return Autostart::entryPath(QFileInfo(optionsFolder).absolutePath());
}

void UserSettings::read()
{
    using namespace SettingsRange;
    m_desktop.StartAtLogin = Autostart::isOn(autostartEntry());
    const QSettings file(m_path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return;
    const SecuritySettings d;
    m_security.ClearClipboardSeconds =
        readInt(file, QStringLiteral("Security/ClearClipboardSeconds"), d.ClearClipboardSeconds,
                ClearClipboardMin, ClearClipboardMax, true);
    m_security.LockAfterIdleSeconds =
        readInt(file, QStringLiteral("Security/LockAfterIdleSeconds"), d.LockAfterIdleSeconds, 1,
                LockAfterIdleMinutesMax * 60, true);
    m_security.LockOnScreenLock =
        readBool(file, QStringLiteral("Security/LockOnScreenLock"), d.LockOnScreenLock);
    m_security.LockOnHide = readBool(file, QStringLiteral("Security/LockOnHide"), d.LockOnHide);

    const GeneratorSettings g;
    m_generator.Length = readInt(file, QStringLiteral("Generator/Length"), g.Length,
                                 GeneratorLengthMin, GeneratorLengthMax, false);
    m_generator.UpperCase = readBool(file, QStringLiteral("Generator/UpperCase"), g.UpperCase);
    m_generator.LowerCase = readBool(file, QStringLiteral("Generator/LowerCase"), g.LowerCase);
    m_generator.Digits = readBool(file, QStringLiteral("Generator/Digits"), g.Digits);
    m_generator.Symbols = readBool(file, QStringLiteral("Generator/Symbols"), g.Symbols);
    m_generator.LeaveOutLookAlikes =
        readBool(file, QStringLiteral("Generator/LeaveOutLookAlikes"), g.LeaveOutLookAlikes);
    m_desktop.CloseHidesToTray = readBool(file, QStringLiteral("Desktop/CloseHidesToTray"),
                                          DesktopSettings().CloseHidesToTray);
    m_mainWindowGeometry = file.value(QStringLiteral("Window/MainGeometry")).toByteArray();
}

bool UserSettings::setSecurity(const SecuritySettings &security)
{
    m_security = security;
    return write();
}

bool UserSettings::setGenerator(const GeneratorSettings &generator)
{
    m_generator = generator;
    return write();
}

bool UserSettings::setDesktop(const DesktopSettings &desktop)
{
    bool written = true;
    if (desktop.StartAtLogin != Autostart::isOn(autostartEntry()))
        written = Autostart::setOn(autostartEntry(), desktop.StartAtLogin);
    m_desktop = desktop;
    m_desktop.StartAtLogin = Autostart::isOn(autostartEntry());
    return write() && written;
}

bool UserSettings::setMainWindowGeometry(const QByteArray &geometry)
{
    m_mainWindowGeometry = geometry;
    return write();
}

bool UserSettings::write()
{
    makeOwnerOnly(m_path);
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue(QStringLiteral("Security/ClearClipboardSeconds"),
                  m_security.ClearClipboardSeconds);
    file.setValue(QStringLiteral("Security/LockAfterIdleSeconds"), m_security.LockAfterIdleSeconds);
    file.setValue(QStringLiteral("Security/LockOnScreenLock"), m_security.LockOnScreenLock);
    file.setValue(QStringLiteral("Security/LockOnHide"), m_security.LockOnHide);
    file.setValue(QStringLiteral("Generator/Length"), m_generator.Length);
    file.setValue(QStringLiteral("Generator/UpperCase"), m_generator.UpperCase);
    file.setValue(QStringLiteral("Generator/LowerCase"), m_generator.LowerCase);
    file.setValue(QStringLiteral("Generator/Digits"), m_generator.Digits);
    file.setValue(QStringLiteral("Generator/Symbols"), m_generator.Symbols);
    file.setValue(QStringLiteral("Generator/LeaveOutLookAlikes"), m_generator.LeaveOutLookAlikes);
    file.setValue(QStringLiteral("Desktop/CloseHidesToTray"), m_desktop.CloseHidesToTray);
    if (!m_mainWindowGeometry.isEmpty())
        file.setValue(QStringLiteral("Window/MainGeometry"), m_mainWindowGeometry);
    file.sync();
    return file.status() == QSettings::NoError;
}
