#include "store/csvimportrows.h"

#include "store/onelinevalue.h"
#include "store/recordformat.h"

#include <QUrl>

namespace
{

QByteArray fieldOf(const QByteArrayList &fields, int column)
{
    return column >= 0 && column < fields.size() ? fields.at(column) : QByteArray();
}

bool isBlank(const QByteArray &value)
{
    return value.trimmed().isEmpty();
}

// The one-line rule for a value; most values hold nothing it changes, and those are kept as they
// are without the rule's byte-by-byte scan.
QByteArray oneLine(const QByteArray &value)
{
    for (const char c : value) {
        // CR, LF, or the first byte of U+2028 and U+2029.
        if (c == '\r' || c == '\n' || c == '\xE2')
            return OneLineValue(value);
    }
    return value;
}

QByteArray hostOf(const QByteArray &url)
{
    return QUrl::fromUserInput(QString::fromUtf8(url)).host().toUtf8();
}

// Description lines as the Add Item dialog's memo gives them: one per line, LF or CR LF ending
// a line (more CRs before the LF go with it, as a doubled conversion leaves them); an empty text
// has no lines. A CR elsewhere is a byte of its line, as a stored line may hold one.
QList<QByteArray> linesOf(const QByteArray &notes)
{
    QList<QByteArray> lines;
    if (notes.isEmpty())
        return lines;
    lines = notes.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        while (lines[i].endsWith('\r'))
            lines[i].chop(1);
    }
    return lines;
}

// A value kept as a line of its column: "Name: value", the value's further lines after it; line
// breaks at its end say nothing.
QList<QByteArray> namedLines(const QByteArray &name, QByteArray value)
{
    while (value.endsWith('\n') || value.endsWith('\r'))
        value.chop(1);
    QList<QByteArray> lines = linesOf(value);
    if (!lines.isEmpty())
        lines.first() = name + ": " + lines.first();
    return lines;
}

QByteArray lowered(const QByteArray &value)
{
    QByteArray out;
    for (const char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += char(c | 0x20);
        else if (static_cast<unsigned char>(c) >= 0x80)
            out += c;
    }
    return out;
}

// One exporter marks a secure note and a folder by a made-up address in the URL column, and
// names the note's kind in its first line ("NoteType:Credit Card").
constexpr QByteArrayView NoteAddress = "http://sn";
constexpr QByteArrayView FolderAddress = "http://group";

QByteArray noteKindOf(const QByteArray &notes)
{
    constexpr QByteArrayView Mark = "NoteType:";
    if (notes.startsWith(Mark)) {
        const QByteArray kind = notes.mid(Mark.size()).split('\n').constFirst().trimmed();
        if (!kind.isEmpty())
            return kind.toLower();
    }
    return "secure note";
}

// Names the row and tells whether the record file can keep it: an entry of another kind without
// a login name or a password is not a login; a login needs both and storable lines.
void settle(RowEntry &entry, int fileLine, const QByteArray &kind)
{
    TDetail &item = entry.item;
    // An untitled row is named by its URL's host in the tree, and by its line where it is left
    // out without one.
    QByteArray named = item.Title.isEmpty() ? hostOf(item.URL) : item.Title;
    item.Title = named.isEmpty() ? UntitledItem : named;
    entry.leftOut = {fileLine, named, LeftOutReason::NoLogin, {}};

    LeftOutReason &reason = entry.leftOut.reason;
    entry.what = RowEntry::What::LeftOut;
    if (!kind.isEmpty() && (item.Login.isEmpty() || item.Password.isEmpty())) {
        reason = LeftOutReason::NotALogin;
        entry.leftOut.kind = kind;
        return;
    }
    // The record file's reader drops an item without a login name or a password.
    if (item.Login.isEmpty()) {
        reason = LeftOutReason::NoLogin;
        return;
    }
    if (item.Password.isEmpty()) {
        reason = LeftOutReason::NoPassword;
        return;
    }
    for (const QByteArray &line : item.Dscp) {
        if (!isStorableDscpLine(line)) {
            reason = LeftOutReason::UnstorableLine;
            return;
        }
    }
    entry.what = RowEntry::What::Item;
}

} // namespace

QByteArrayList groupPathOf(const QByteArray &value)
{
    QByteArrayList parts;
    for (QByteArray &part : QByteArray(value).replace('\\', '/').split('/')) {
        if (!part.isEmpty())
            parts.append(std::move(part));
    }
    if (!parts.isEmpty() && parts.constFirst() == "Root")
        parts.removeFirst();
    return parts;
}

QByteArray kindOf(const QByteArray &cell)
{
    const QByteArray k = lowered(cell);
    static const QByteArrayList logins{"",          "login",   "logins",  "password",
                                       "passwords", "website", "site",    "weblogin",
                                       "account",   "entry",   "webform", "loginwebsite"};
    if (logins.contains(k))
        return {};
    if (k == "folder" || k == "group" || k == "folders" || k == "groups")
        return "folder";
    if (k == "note" || k == "notes" || k == "securenote" || k == "securenotes")
        return "secure note";
    if (k == "card" || k == "creditcard" || k == "paymentcard" || k == "bankcard" || k == "cards")
        return "card";
    if (k == "identity" || k == "identities")
        return "identity";
    return oneLine(cell.trimmed()).toLower();
}

CsvRowReader::CsvRowReader(const CsvColumns &columns, const QByteArrayList &names,
                           const QList<CsvRow> &rows, qsizetype firstDataRow)
    : m_columns(columns), m_names(names)
{
    if (columns.folderId < 0)
        return;
    // Folder rows name their folder and its parent; the rows of items name the folder by id.
    for (qsizetype r = firstDataRow; r < rows.size(); ++r) {
        const QByteArrayList &fields = rows.at(r).fields;
        if (kindOf(fieldOf(fields, columns.kind)) != "folder" ||
            !fieldOf(fields, columns.login).isEmpty() ||
            !fieldOf(fields, columns.password).isEmpty())
            continue;
        QByteArray name = oneLine(fieldOf(fields, columns.group));
        if (name.isEmpty())
            name = oneLine(fieldOf(fields, columns.title));
        const QByteArray id = fieldOf(fields, columns.folderId);
        if (!id.isEmpty() && !m_folders.contains(id))
            m_folders.insert(id, {name, fieldOf(fields, columns.parentId)});
    }
}

QByteArrayList CsvRowReader::folderPath(const QByteArray &id) const
{
    QByteArrayList parts;
    QByteArray at = id;
    // Ids that name each other as parents would go round for ever: a path ends at the depth no
    // tree of groups reaches.
    for (int depth = 0; depth < MaxGroups && m_folders.contains(at); ++depth) {
        const Folder &folder = m_folders[at];
        parts.prepend(folder.name);
        at = folder.parent;
    }
    return groupPathOf(parts.join('/'));
}

RowEntry CsvRowReader::read(const CsvRow &row) const
{
    const CsvColumns &c = m_columns;
    const QByteArrayList &fields = row.fields;
    RowEntry entry;
    TDetail &item = entry.item;

    item.URL = oneLine(fieldOf(fields, c.url));
    item.Login = oneLine(fieldOf(fields, c.login));
    item.Password = oneLine(fieldOf(fields, c.password));
    // A row with a login name or a password is an entry, whatever its marks say.
    const bool bare = item.Login.isEmpty() && item.Password.isEmpty();
    QByteArray kind = kindOf(fieldOf(fields, c.kind));
    if (item.URL.trimmed() == FolderAddress && bare)
        kind = "folder";
    if (kind == "folder" && bare) {
        entry.what = RowEntry::What::Folder;
        return entry;
    }
    if (item.URL.trimmed() == NoteAddress && kind.isEmpty() && bare) {
        kind = noteKindOf(fieldOf(fields, c.notes));
        item.URL.clear();
    }

    item.Title = oneLine(fieldOf(fields, c.title));
    item.Dscp = linesOf(fieldOf(fields, c.notes));

    QByteArray group = oneLine(fieldOf(fields, c.group));
    if (c.groupIsList) {
        const QByteArrayList entries = group.split(',');
        if (entries.size() > 1) {
            item.Dscp += namedLines(m_names.value(c.group), group);
            entry.lineColumns.append(c.group);
        }
        group = entries.constFirst().trimmed();
    }
    entry.groupPath = groupPathOf(group);
    if (entry.groupPath.isEmpty() && c.folderId >= 0)
        entry.groupPath = folderPath(fieldOf(fields, c.folderId));

    // An address given where the login name goes in the other rows.
    const QByteArray email = oneLine(fieldOf(fields, c.email).trimmed());
    if (item.Login.isEmpty()) {
        item.Login = email;
    } else if (!email.isEmpty() && email != item.Login) {
        item.Dscp += namedLines(m_names.value(c.email), email);
        entry.lineColumns.append(c.email);
    }

    // "Name: value" lines, where the login name and the password may be among the others.
    for (const QByteArray &line : linesOf(fieldOf(fields, c.packed))) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = colon < 0 ? QByteArray() : line.mid(colon + 1).trimmed();
        const auto role = roleOfName(name);
        QByteArray *field = nullptr;
        if (role && role->role == ColumnRole::Login)
            field = &item.Login;
        else if (role && role->role == ColumnRole::Password)
            field = &item.Password;
        else if (role && role->role == ColumnRole::Url)
            field = &item.URL;
        if (field && field->isEmpty() && colon >= 0) {
            *field = value;
        } else if (!isBlank(line)) {
            item.Dscp.append(line);
            if (!entry.lineColumns.contains(c.packed))
                entry.lineColumns.append(c.packed);
        }
    }

    bool card = false;
    for (qsizetype col = 0; col < fields.size() && col < c.roles.size(); ++col) {
        const ColumnRole role = c.roles.at(col);
        const QByteArray &value = fields.at(col);
        if (isBlank(value))
            continue;
        if (role == ColumnRole::Line || role == ColumnRole::CardNumber) {
            item.Dscp += namedLines(m_names.value(col), value);
            entry.lineColumns.append(int(col));
            card = card || role == ColumnRole::CardNumber;
        } else if (role == ColumnRole::Fields) {
            for (const QByteArray &line : linesOf(value)) {
                if (!isBlank(line))
                    item.Dscp.append(line);
            }
            entry.lineColumns.append(int(col));
        }
    }

    if (kind.isEmpty() && card && item.Login.isEmpty())
        kind = "card";
    settle(entry, row.line, kind);
    return entry;
}

bool isPairRow(const QByteArrayList &fields)
{
    // A header row names its columns in every place; the values between the names of pairs
    // are no names.
    for (qsizetype i = 2; i < fields.size(); i += 2) {
        if (roleOfName(fields.at(i)))
            return false;
    }
    for (qsizetype i = 1; i + 1 < fields.size(); i += 2) {
        const auto role = roleOfName(fields.at(i));
        if (role && role->role == ColumnRole::Password)
            return true;
    }
    return false;
}

RowEntry readPairRow(const CsvRow &row)
{
    const QByteArrayList &fields = row.fields;
    RowEntry entry;
    TDetail &item = entry.item;
    item.Title = oneLine(fields.value(0));
    QList<QByteArray> lines;
    qsizetype i = 1;
    for (; i + 1 < fields.size(); i += 2) {
        const QByteArray name = oneLine(fields.at(i)).trimmed();
        const QByteArray &value = fields.at(i + 1);
        const auto role = roleOfName(name);
        const ColumnRole r = role ? role->role : ColumnRole::Line;
        QByteArray *field = nullptr;
        if (r == ColumnRole::Login || r == ColumnRole::Email)
            field = &item.Login;
        else if (r == ColumnRole::Password)
            field = &item.Password;
        else if (r == ColumnRole::Url)
            field = &item.URL;
        if (field && field->isEmpty()) {
            *field = oneLine(value);
        } else if (!isBlank(value)) {
            lines += namedLines(name, value);
            if (!entry.lineNames.contains(name))
                entry.lineNames.append(name);
        }
    }
    // A cell left over after the pairs is the note.
    item.Dscp = i < fields.size() ? linesOf(fields.at(i)) : QList<QByteArray>();
    item.Dscp += lines;
    const bool bare = item.Login.isEmpty() && item.Password.isEmpty();
    settle(entry, row.line, bare ? QByteArray("secure note") : QByteArray());
    return entry;
}
