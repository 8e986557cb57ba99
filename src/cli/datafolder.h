#pragma once

#include <QString>

// Where the records are: the data folder chosen as the launcher chooses it, and what chose it.
struct DataFolder {
    QString path;    // absolute; empty when it cannot be chosen
    QString source;  // "the option --data-folder", ...
    QString problem; // why it cannot be chosen, when path is empty
};

// The first of: the option (optionFolder, when given), TRESMORA_DATA_FOLDER, the first line of
// $XDG_CONFIG_HOME/tresmora/data-folder, $XDG_DATA_HOME/tresmora. A leading ~ is the home folder.
DataFolder chooseDataFolder(const QString &optionFolder, bool optionGiven);
