#pragma once

#include "store/csvimport.h"

#include <optional>

// What a preview of an import starts from: the first rows of the file as read, and the layout
// the import would take for it, every guess made explicit so the user can change any of them.
struct ImportPreview {
    // The separator and encoding the rows were read with, whether the first row holds names,
    // and a role for every column.
    ImportLayout layout;
    // The first rows, the names included; each as long as the file's widest row among them.
    QList<QByteArrayList> rows;
    // The names of the columns: the first row's where it holds names, else "Column N".
    QByteArrayList names;
    // Where the file could not be read as chosen, the line where reading stopped; else 0.
    int errorLine = 0;
};

// How many rows of the file a preview holds.
inline constexpr int PreviewRows = 12;

// Reads the file as read says (guessing what it leaves open) and guesses the rest: the first row
// holds names where one of them is known (unless firstRowNames says), and each column's role
// comes from its name where it is known, else from its values (a column of web addresses is the
// URL, one of e-mail addresses the login name); the other columns are kept as lines.
ImportPreview previewImport(const QByteArray &csv, const CsvReadOptions &read = {},
                            std::optional<bool> firstRowNames = std::nullopt);

// Whether a layout gives a login name and a password, which every item needs.
bool layoutImportable(const ImportLayout &layout);
