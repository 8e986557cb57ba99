#include "store/csvcolumns.h"

#include <initializer_list>

namespace
{

// The first column whose name is one of names (given in lower case, tried in order).
int columnOf(const QByteArrayList &lowered, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (const qsizetype i = lowered.indexOf(name); i >= 0)
            return int(i);
    }
    return -1;
}

} // namespace

std::optional<CsvColumns> recogniseColumns(const QByteArrayList &header)
{
    QByteArrayList lowered;
    lowered.reserve(header.size());
    for (const QByteArray &name : header)
        lowered.append(name.trimmed().toLower());

    CsvColumns c;
    c.group = columnOf(lowered, {"group", "folder"});
    c.title = columnOf(lowered, {"title", "name"});
    c.login = columnOf(lowered, {"username", "login_username"});
    c.password = columnOf(lowered, {"password", "login_password"});
    c.url = columnOf(lowered, {"url", "login_uri"});
    c.notes = columnOf(lowered, {"notes", "note"});
    if (c.login < 0 || c.password < 0)
        return std::nullopt;
    return c;
}
