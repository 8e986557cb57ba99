#pragma once

#include "platform/usersettings.h"
#include "support/recordingclipboard.h"
#include "support/recordingshell.h"
#include "support/recordingtaskbar.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QTemporaryDir>

// The test stand-ins for every platform service a form is given.
struct FakePlatform {
    ScriptedDialogs dialogs;
    RecordingShell shell;
    RecordingClipboard clipboard;
    RecordingTaskbar taskbar;
    // The options file of a computer that has none yet, in a config home of its own (where the
    // autostart entry goes too).
    QTemporaryDir settingsDir;
    UserSettings settings{optionsFileIn(settingsDir)};

    static QString optionsFileIn(const QTemporaryDir &configHome)
    {
        QDir(configHome.path()).mkpath(QStringLiteral("tresmora"));
        return configHome.filePath(QStringLiteral("tresmora/tresmora.conf"));
    }
};
