#include "store/importpreview.h"

#include <algorithm>

namespace
{

bool holdsKnownName(const QByteArrayList &row)
{
    return std::any_of(row.begin(), row.end(),
                       [](const QByteArray &name) { return roleOfName(name).has_value(); });
}

} // namespace

ImportPreview previewImport(const QByteArray &csv, const CsvReadOptions &read,
                            std::optional<bool> firstRowNames)
{
    ImportPreview preview;
    const CsvRows rows = readCsv(csv, read);
    preview.layout.read = {rows.separator, rows.encoding};
    if (!rows.ok()) {
        preview.errorLine = rows.errorLine;
        preview.layout.firstRowNames = firstRowNames.value_or(false);
        return preview;
    }
    qsizetype columns = 0;
    for (qsizetype r = 0; r < rows.rows.size() && r < PreviewRows; ++r) {
        preview.rows.append(rows.rows.at(r).fields);
        columns = std::max(columns, rows.rows.at(r).fields.size());
    }
    for (QByteArrayList &row : preview.rows)
        row.resize(columns);

    const bool named = firstRowNames.value_or(!preview.rows.isEmpty() &&
                                              holdsKnownName(preview.rows.constFirst()));
    preview.layout.firstRowNames = named;
    const QList<QByteArrayList> data = preview.rows.mid(named ? 1 : 0);
    const QList<ColumnRole> byValues = rolesFromValues(data, columns);
    QList<ColumnRole> roles = byValues;
    if (named) {
        const CsvColumns byNames = columnsOf(preview.rows.constFirst());
        roles = byNames.roles;
        // Where the names give no URL or login name, a column of addresses still can.
        for (qsizetype col = 0; col < columns; ++col) {
            const ColumnRole hint = byValues.at(col);
            const bool free = (hint == ColumnRole::Url && byNames.url < 0) ||
                              (hint == ColumnRole::Login && byNames.login < 0 && byNames.email < 0);
            if (roles.at(col) == ColumnRole::Line && free)
                roles[col] = hint;
        }
    }
    preview.layout.roles = roles;
    for (qsizetype col = 0; col < columns; ++col) {
        const QByteArray name = named ? preview.rows.constFirst().at(col).trimmed() : QByteArray();
        preview.names.append(name.isEmpty() ? "Column " + QByteArray::number(col + 1) : name);
    }
    return preview;
}

bool layoutImportable(const ImportLayout &layout)
{
    return columnsFromRoles(layout.roles).importable();
}
