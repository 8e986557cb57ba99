/*
 * Turns the record tables into the record file's bytes and back. Each line is scrambled on its own
 * with the key; unscrambled, there is a header line, a version line, then groups that enclose
 * their items. Reading shares one LineReader, passed from parseRecordFile through parseGroups to
 * readRecord, so each goes on where the one before stopped. Tables and tree fill along the way,
 * and what was read before an error stays in them. Writing walks the groups and gathers the items
 * of each by group name.
 */
#include "store/recordformat.h"

#include "store/scrambler.h"
#include "store/wipe.h"

#include <optional>

namespace
{

// Written as it stands, but read back against the lower-case literal in parseRecordFile, so the
// two must change together.
const QByteArray HeaderLine = "Tresmora Info File";
const QByteArray VersionLine = "100";

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether line starts with tag (given in lower case), ignoring ASCII letter case.
bool hasTag(const QByteArray &line, const char *tag)
{
    qsizetype i = 0;
    for (; tag[i]; ++i) {
        if (i >= line.size() || asciiLower(line[i]) != tag[i])
            return false;
    }
    return true;
}

// The size check makes this a match of the whole line: "</Group>" matches "</group>", but with a
// space after it does not. As in hasTag, text must be lower case.
bool isLine(const QByteArray &line, const char *text)
{
    return line.size() == qsizetype(qstrlen(text)) && hasTag(line, text);
}

// The text between a tag of tagLength bytes and the line's last byte, which is not looked at.
QByteArray valueOf(const QByteArray &line, qsizetype tagLength)
{
    // "<Title=Bank>" has 12 bytes and a tag of 7, so 4 bytes from position 7 give "Bank".
    // "<Title=>" has 8, not more than 7 + 1, and gives an empty value.
    return line.size() > tagLength + 1 ? line.mid(tagLength, line.size() - tagLength - 1)
                                       : QByteArray();
}

// Lines up to the next CR (an LF right after it is skipped), each unscrambled.
class LineReader
{
public:
    LineReader(const QByteArray &data, const QByteArray &key) : m_data(data), m_key(key) {}

    bool atEnd() const { return m_pos >= m_data.size(); }

    std::optional<QByteArray> next()
    {
        if (atEnd())
            return std::nullopt;
        // A lone LF does not end a line. Without a further CR, the rest of the data is the last
        // line.
        qsizetype cr = m_data.indexOf('\r', m_pos);
        if (cr < 0)
            cr = m_data.size();
        // Read in place: a copy of the scrambled line would be left in freed memory.
        const QByteArray stored = QByteArray::fromRawData(m_data.constData() + m_pos, cr - m_pos);
        // After a last line without CR this is one past the size, which is why atEnd() compares
        // with >=.
        m_pos = cr + 1;
        if (m_pos < m_data.size() && m_data[m_pos] == '\n')
            ++m_pos;
        return UnscrambleLine(m_key, stored);
    }

private:
    // Held by reference: data and key must outlive the reader.
    const QByteArray &m_data;
    const QByteArray &m_key;
    qsizetype m_pos = 0;
};

// Reads one record starting with the current line; none when the data ends inside it.
std::optional<TDetail> readRecord(LineReader &reader, const QByteArray &first)
{
    // The lines are taken by position. One with another tag than expected is still used up and
    // leaves its field empty; parseGroups then drops the item if that was the title, login or
    // password.
    TDetail record;
    if (hasTag(first, "<title="))
        record.Title = valueOf(first, 7);
    // Each read depends on the one before, so testing the fifth line alone shows whether the data
    // ended early.
    auto login = reader.next();
    auto password = login ? reader.next() : std::nullopt;
    auto url = password ? reader.next() : std::nullopt;
    auto fifth = url ? reader.next() : std::nullopt;
    const WipeAtExit wipeLines(login, password, url, fifth);
    if (!fifth)
        return std::nullopt;
    if (hasTag(*login, "<login="))
        record.Login = valueOf(*login, 7);
    if (hasTag(*password, "<password="))
        record.Password = valueOf(*password, 10);
    if (hasTag(*url, "<url="))
        record.URL = valueOf(*url, 5);
    if (isLine(*fifth, "<dscp>")) {
        for (;;) {
            auto line = reader.next();
            if (!line)
                return std::nullopt;
            // Ends the text in any letter case, so a text line reading the same cannot be stored;
            // isStorableDscpLine tells such lines apart.
            if (isLine(*line, "</dscp>")) {
                wipeHeld(line);
                break;
            }
            record.Dscp.append(std::move(*line));
        }
    }
    return record;
}

void appendLine(QByteArray &out, const QByteArray &key, const QByteArray &text)
{
    QByteArray stored = ScrambleLine(key, text);
    appendWiping(out, stored);
    appendWiping(out, "\r\n");
    wipeHeld(stored);
}

// A line of a tag and its value, "<Password=" value ">": put together in a buffer wiped after.
void appendTagged(QByteArray &out, const QByteArray &key, const char *tag, const QByteArray &value)
{
    QByteArray line;
    // Room for tag, value and closing '>' at once: growing midway would leave part of the value in
    // freed memory.
    line.reserve(qsizetype(qstrlen(tag)) + value.size() + 1);
    line.append(tag).append(value).append('>');
    appendLine(out, key, line);
    wipeHeld(line);
}

} // namespace

namespace
{

// The name a group read from the file is kept under: its own, or, when an earlier group has it
// already, the first free "name (2)", "name (3)", ... Items are tied to their group by name, so
// two groups of one name would each take the other's items at every save.
QByteArray distinctGroupName(const RecordTables &tables, const QByteArray &name)
{
    if (!FindGroup(tables, name))
        return name;
    // Three groups "Mail" become "Mail", "Mail (2)" and "Mail (3)". The search ends because the
    // tables hold a limited number of groups.
    for (int n = 2;; ++n) {
        const QByteArray candidate = name + " (" + QByteArray::number(n) + ')';
        if (!FindGroup(tables, candidate))
            return candidate;
    }
}

QString renamedGroupsNotice(const QList<QPair<QByteArray, QByteArray>> &renamed)
{
    QStringList pairs;
    // Both names go into one arg() call, so a "%2" inside the first name is not taken for a
    // placeholder.
    for (const auto &[name, shownAs] : renamed)
        pairs << QCoreApplication::translate("RecordText", "\"%1\" as \"%2\"")
                     .arg(QString::fromUtf8(name), QString::fromUtf8(shownAs));
    return QCoreApplication::translate("RecordText",
                                       "Info File holds more than one group of the same name. The "
                                       "later ones are kept apart under new names: %1.")
        .arg(pairs.join(QStringLiteral(", ")));
}

bool parseGroups(LineReader &reader, RecordTables &tables, NodeTree &tree, const Report &report,
                 QList<QPair<QByteArray, QByteArray>> &renamed);

} // namespace

bool parseRecordFile(const QByteArray &data, const QByteArray &key, RecordTables &tables,
                     NodeTree &tree, const Report &report)
{
    LineReader reader(data, key);
    const auto header = reader.next();
    if (!header || !isLine(*header, "tresmora info file")) {
        report(RecordText::Damaged());
        return false;
    }
    const auto version = reader.next();
    if (!version || *version != VersionLine) {
        report(RecordText::VersionError());
        return false;
    }
    // Reset only once header and version have passed: a file refused above leaves the tables as
    // they came.
    tables.ItemCount = 0;
    tables.GroupCount = 0;
    QList<QPair<QByteArray, QByteArray>> renamed;
    const bool complete = parseGroups(reader, tables, tree, report, renamed);
    // Told once for the whole file, also when parseGroups stopped early.
    if (!renamed.isEmpty())
        report(renamedGroupsNotice(renamed));
    return complete;
}

namespace
{
bool parseGroups(LineReader &reader, RecordTables &tables, NodeTree &tree, const Report &report,
                 QList<QPair<QByteArray, QByteArray>> &renamed)
{
    // An item lacking a required field only clears this and reading goes on; a broken structure or
    // a full table returns false at once.
    bool complete = true;
    int finishedGroups = 0;

    // Adds the group's node with the items read for it so far, keyed by their place.
    const auto finishGroup = [&](const QByteArray &name, int first) {
        NodeTree::Node groupNode = tree.addRoot(name);
        for (int k = first; k <= tables.ItemCount; ++k) {
            // Keys stay distinct because a group has at most MaxItemsPerGroup items: the third
            // group's first item gets 2 * MaxItemsPerGroup + 0. An empty group skips this loop but
            // still has its node.
            tables.Items[k].NodeKey = MaxItemsPerGroup * finishedGroups + (k - first);
            tree.addChild(groupNode, tables.Items[k].Title);
        }
        ++finishedGroups;
    };

    while (!reader.atEnd()) {
        QByteArray groupLine = *reader.next();
        const WipeAtExit wipeGroupLine(groupLine);
        if (!hasTag(groupLine, "<group=")) {
            report(RecordText::CannotReadGroup());
            return false;
        }
        // Checked before the group is added, so the index below never passes MaxGroups.
        if (tables.GroupCount == MaxGroups) {
            report(RecordText::TooManyGroups());
            return false;
        }
        const QByteArray read = valueOf(groupLine, 7);
        const QByteArray name = distinctGroupName(tables, read);
        if (name != read)
            renamed.append({read, name});
        tables.Groups[++tables.GroupCount] = name;
        // The place this group's first item will take. Entries count from 1, and an empty group
        // leaves first above ItemCount.
        const int first = tables.ItemCount + 1;

        for (auto current = reader.next();; current = reader.next()) {
            if (!current) {
                // The group is already in the tables, so its node is added before giving up;
                // otherwise the tree would lack it and its items.
                finishGroup(name, first);
                report(RecordText::EndsEarly());
                return false;
            }
            if (isLine(*current, "</group>"))
                break;
            auto record = readRecord(reader, *current);
            wipeHeld(current);
            if (!record) {
                finishGroup(name, first);
                report(RecordText::EndsEarly());
                return false;
            }
            if (record->Title.isEmpty()) {
                report(RecordText::NoTitle());
                complete = false;
                continue;
            }
            if (record->Login.isEmpty()) {
                report(RecordText::NoLogin());
                complete = false;
                continue;
            }
            if (record->Password.isEmpty()) {
                report(RecordText::NoPassword());
                complete = false;
                continue;
            }
            // With first 11 and ItemCount 14, the group holds 14 - 11 + 1 = 4 items. The test
            // comes after the item is read and before it is stored, so a group filled exactly to
            // the limit still loads.
            const QString full = tables.ItemCount == MaxItems ? RecordText::TooManyItems()
                                 : tables.ItemCount - first + 1 == MaxItemsPerGroup
                                     ? RecordText::TooManyInGroup()
                                     : QString();
            if (!full.isEmpty()) {
                finishGroup(name, first);
                report(full);
                return false;
            }
            // The name kept, not the one read, so that items of a renamed group stay with it.
            record->Group = name;
            tables.Items[++tables.ItemCount] = std::move(*record);
        }
        finishGroup(name, first);
    }
    return complete;
}
} // namespace

QByteArray serialiseRecordFile(const RecordTables &tables, const QByteArray &key)
{
    QByteArray out;
    // Only a starting estimate, 6656 bytes for 10 items; longer contents still fit.
    out.reserve(4096 + tables.ItemCount * 256);
    appendLine(out, key, HeaderLine);
    appendLine(out, key, VersionLine);
    for (int j = 1; j <= tables.GroupCount; ++j) {
        const QByteArray &group = tables.Groups[j];
        appendTagged(out, key, "<Group=", group);
        for (int k = 1; k <= tables.ItemCount; ++k) {
            const TDetail &item = tables.Items[k];
            // Items come out grouped, whatever their order in the tables. One whose Group equals
            // no entry in Groups is not written.
            if (item.Group != group)
                continue;
            appendTagged(out, key, "<Title=", item.Title);
            appendTagged(out, key, "<Login=", item.Login);
            appendTagged(out, key, "<Password=", item.Password);
            appendTagged(out, key, "<URL=", item.URL);
            // Written even without text lines, since readRecord expects five lines for each item.
            appendLine(out, key, "<Dscp>");
            for (const QByteArray &line : item.Dscp)
                appendLine(out, key, line);
            appendLine(out, key, "</Dscp>");
        }
        appendLine(out, key, "</Group>");
    }
    return out;
}

bool isStorableDscpLine(const QByteArray &line)
{
    // Such a line would end the text early on reading, and the lines after it would be taken for
    // the next item.
    return !isLine(line, "</dscp>");
}

bool isStorable(const RecordTables &tables)
{
    for (int k = 1; k <= tables.ItemCount; ++k) {
        for (const QByteArray &line : tables.Items[k].Dscp) {
            if (!isStorableDscpLine(line))
                return false;
        }
    }
    return true;
}

QByteArray defaultRecordFile(const QByteArray &key)
{
    // Three empty groups, put through appendLine like a saved file. The first two lines repeat
    // HeaderLine and VersionLine and must change with them.
    QByteArray out;
    for (const char *line : {"Tresmora Info File", "100", "<Group=Web Mail>", "</Group>",
                             "<Group=eShop>", "</Group>", "<Group=Forum>", "</Group>"})
        appendLine(out, key, line);
    return out;
}
