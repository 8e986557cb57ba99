#pragma once

#include "support/recordingclipboard.h"
#include "support/recordingshell.h"
#include "support/recordingtaskbar.h"
#include "support/scripteddialogs.h"

// The test stand-ins for every platform service a form is given.
struct FakePlatform {
    ScriptedDialogs dialogs;
    RecordingShell shell;
    RecordingClipboard clipboard;
    RecordingTaskbar taskbar;
};
