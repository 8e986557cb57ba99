#include "store/csvcolumns.h"

#include <QByteArrayView>

#include <array>
#include <initializer_list>
#include <vector>

namespace
{

struct RoleNames {
    ColumnRole role;
    // Written as normalised (lower case, letters and digits only), the best-known first.
    std::initializer_list<const char *> names;
    // Names among them whose column holds a list of which the first entry counts.
    std::initializer_list<const char *> lists = {};
};

// The names the common exports give their columns: the keepers' and browsers' own CSV layouts
// (English, and the German and Dutch that localised spreadsheets and exports use).
const std::array<RoleNames, 14> &knownNames()
{
    static const std::array<RoleNames, 14> table{{
        {ColumnRole::Title,
         {"title", "name", "displayname", "label", "nickname", "entryname", "secretname",
          "passwordname", "account", "accountname", "itemname", "titel", "naam", "bezeichnung",
          "konto", "kontoname"}},
        {ColumnRole::Login,
         {"username", "loginusername", "login", "loginname", "user", "userid", "benutzername",
          "benutzer", "anmeldename", "nutzername", "gebruikersnaam", "gebruiker", "inlognaam"}},
        {ColumnRole::Password,
         {"password", "loginpassword", "pwd", "pass", "passwd", "passwort", "kennwort",
          "wachtwoord", "paswoord"}},
        {ColumnRole::Url,
         {"url", "loginuri", "loginurl", "loginurls", "uri", "urls", "website", "websiteaddress",
          "webaddress", "siteurl", "secreturl", "passwordurl", "link", "domain", "webseite",
          "internetadresse", "webadresse", "webadres", "websiteadres"}},
        {ColumnRole::Notes,
         {"notes",          "note",        "comments",  "comment",     "extra",
          "additionalinfo", "description", "memo",      "notizen",     "notiz",
          "bemerkungen",    "bemerkung",   "kommentar", "kommentare",  "beschreibung",
          "anmerkungen",    "notities",    "notitie",   "opmerkingen", "opmerking",
          "omschrijving"}},
        {ColumnRole::Group,
         {"group", "groupname", "folder", "foldername", "grouping", "collections", "collection",
          "vault", "category", "chambername", "gruppe", "ordner", "kategorie", "groep", "map",
          "categorie", "tags", "tag", "labels"},
         {"collections", "collection", "tags", "tag", "labels"}},
        {ColumnRole::Email, {"email", "emailaddress", "emailadresse", "emailadres"}},
        {ColumnRole::Kind, {"type", "entrytype", "itemtype", "kind", "typ", "soort"}},
        {ColumnRole::Fields, {"fields"}},
        {ColumnRole::Packed, {"secretdata"}},
        {ColumnRole::FolderId, {"groupid", "folderid"}},
        {ColumnRole::ParentId, {"groupparent", "parentid", "parentgroupid"}},
        {ColumnRole::CardNumber,
         {"cardnumber", "creditcardnumber", "kartennummer", "kreditkartennummer", "kaartnummer"}},
        {ColumnRole::Unread,
         {"id",
          "uuid",
          "guid",
          "entityid",
          "itemid",
          "timecreated",
          "timelastused",
          "timepasswordchanged",
          "createtime",
          "modifytime",
          "created",
          "modified",
          "changed",
          "lastmodified",
          "lastused",
          "createdat",
          "updatedat",
          "modifiedat",
          "creationtime",
          "modificationtime",
          "icon",
          "favorite",
          "favourite",
          "fav",
          "favorit",
          "reprompt",
          "archived",
          "matchurl",
          "rffieldsv2",
          "httprealm",
          "formactionorigin",
          "renewinterval",
          "expiretime",
          "files",
          "status"}},
    }};
    return table;
}

QByteArray normalised(const QByteArray &name)
{
    QByteArray out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z')
            out += char(u - 'A' + 'a');
        else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u >= 0x80)
            out += c;
    }
    return out;
}

bool isFieldRole(ColumnRole role)
{
    switch (role) {
    case ColumnRole::Group:
    case ColumnRole::Title:
    case ColumnRole::Login:
    case ColumnRole::Password:
    case ColumnRole::Url:
    case ColumnRole::Notes:
    case ColumnRole::Email:
    case ColumnRole::Kind:
    case ColumnRole::Packed:
    case ColumnRole::FolderId:
    case ColumnRole::ParentId:
        return true;
    default:
        return false;
    }
}

int *fieldOf(CsvColumns &c, ColumnRole role)
{
    switch (role) {
    case ColumnRole::Group:
        return &c.group;
    case ColumnRole::Title:
        return &c.title;
    case ColumnRole::Login:
        return &c.login;
    case ColumnRole::Password:
        return &c.password;
    case ColumnRole::Url:
        return &c.url;
    case ColumnRole::Notes:
        return &c.notes;
    case ColumnRole::Email:
        return &c.email;
    case ColumnRole::Kind:
        return &c.kind;
    case ColumnRole::Packed:
        return &c.packed;
    case ColumnRole::FolderId:
        return &c.folderId;
    case ColumnRole::ParentId:
        return &c.parentId;
    default:
        return nullptr;
    }
}

// A value that looks like a web address: a scheme, or "www." at its start.
bool looksLikeUrl(const QByteArray &value)
{
    const QByteArray v = value.trimmed().toLower();
    return v.startsWith("http://") || v.startsWith("https://") || v.startsWith("www.") ||
           v.startsWith("ftp://") || v.startsWith("android://");
}

// One "@" with something before it and a dot after it, and no blank.
bool looksLikeEmail(const QByteArray &value)
{
    const QByteArray v = value.trimmed();
    const qsizetype at = v.indexOf('@');
    return at > 0 && v.count('@') == 1 && v.indexOf('.', at) > at + 1 && !v.contains(' ') &&
           !looksLikeUrl(v);
}

} // namespace

std::optional<NamedRole> roleOfName(const QByteArray &name)
{
    const QByteArray key = normalised(name);
    if (key.isEmpty())
        return std::nullopt;
    for (const RoleNames &entry : knownNames()) {
        int rank = 0;
        for (const char *known : entry.names) {
            if (key == known) {
                bool list = false;
                for (const char *l : entry.lists)
                    list = list || key == l;
                return NamedRole{entry.role, rank, list};
            }
            ++rank;
        }
    }
    return std::nullopt;
}

CsvColumns columnsOf(const QByteArrayList &header)
{
    CsvColumns c;
    std::vector<std::optional<NamedRole>> named;
    named.reserve(size_t(header.size()));
    for (const QByteArray &name : header) {
        named.push_back(roleOfName(name));
        c.roles.append(named.back() ? named.back()->role : ColumnRole::Line);
    }
    // For each field, the column of its best-ranked name; the first of equal ones.
    for (qsizetype i = 0; i < header.size(); ++i) {
        const auto &n = named[size_t(i)];
        if (!n || !isFieldRole(n->role))
            continue;
        int *field = fieldOf(c, n->role);
        if (*field < 0 || n->rank < named[size_t(*field)]->rank)
            *field = int(i);
    }
    for (qsizetype i = 0; i < header.size(); ++i) {
        const auto &n = named[size_t(i)];
        if (n && isFieldRole(n->role) && *fieldOf(c, n->role) != int(i))
            c.roles[i] = ColumnRole::Line;
    }
    c.groupIsList = c.group >= 0 && named[size_t(c.group)]->list;
    return c;
}

CsvColumns columnsFromRoles(const QList<ColumnRole> &roles)
{
    CsvColumns c;
    c.roles = roles;
    for (qsizetype i = 0; i < roles.size(); ++i) {
        if (!isFieldRole(roles.at(i)))
            continue;
        int *field = fieldOf(c, roles.at(i));
        if (*field < 0)
            *field = int(i);
        else
            c.roles[i] = ColumnRole::Line;
    }
    return c;
}

std::optional<CsvColumns> recogniseColumns(const QByteArrayList &header)
{
    CsvColumns c = columnsOf(header);
    if (!c.importable())
        return std::nullopt;
    return c;
}

QList<ColumnRole> rolesFromValues(const QList<QByteArrayList> &rows, qsizetype columns)
{
    QList<ColumnRole> roles(columns, ColumnRole::Line);
    bool haveUrl = false;
    bool haveLogin = false;
    for (qsizetype col = 0; col < columns; ++col) {
        int filled = 0;
        int urls = 0;
        int emails = 0;
        for (const QByteArrayList &row : rows) {
            if (col >= row.size() || row.at(col).trimmed().isEmpty())
                continue;
            ++filled;
            urls += looksLikeUrl(row.at(col)) ? 1 : 0;
            emails += looksLikeEmail(row.at(col)) ? 1 : 0;
        }
        // Most filled cells of the column, and at least one.
        if (!haveUrl && urls > 0 && urls * 2 > filled) {
            roles[col] = ColumnRole::Url;
            haveUrl = true;
        } else if (!haveLogin && emails > 0 && emails * 2 > filled) {
            roles[col] = ColumnRole::Login;
            haveLogin = true;
        }
    }
    return roles;
}
