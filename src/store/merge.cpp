#include "store/merge.h"

#include <vector>

namespace
{

struct Group {
    QByteArray name;
    std::vector<TDetail> items;
};
using Doc = std::vector<Group>;

Doc docOf(const RecordTables &tables)
{
    Doc doc;
    for (int j = 1; j <= tables.GroupCount; ++j)
        doc.push_back({tables.Groups[j], {}});
    for (int k = 1; k <= tables.ItemCount; ++k) {
        if (const int j = FindGroup(tables, tables.Items[k].Group))
            doc[j - 1].items.push_back(tables.Items[k]);
    }
    return doc;
}

RecordTables tablesOf(const Doc &doc, const QByteArray &heldNodeText)
{
    RecordTables tables;
    tables.HeldNodeText = heldNodeText;
    for (int g = 0; g < int(doc.size()) && g < MaxGroups; ++g) {
        tables.Groups[++tables.GroupCount] = doc[g].name;
        for (int i = 0; i < int(doc[g].items.size()) && tables.ItemCount < MaxItems; ++i) {
            TDetail &item = tables.Items[++tables.ItemCount];
            item = doc[g].items[i];
            item.Group = doc[g].name;
            item.NodeKey = MaxItemsPerGroup * g + i;
        }
    }
    return tables;
}

// Everything the user sees of an item; its group and node key are where it is, not what it is.
bool sameContent(const TDetail &a, const TDetail &b)
{
    return a.Title == b.Title && a.Login == b.Login && a.Password == b.Password && a.URL == b.URL &&
           a.Dscp == b.Dscp;
}

bool sameValues(const TDetail &a, const TDetail &b)
{
    return a.Login == b.Login && a.Password == b.Password && a.URL == b.URL && a.Dscp == b.Dscp;
}

struct Pos {
    int g = -1;
    int i = -1;
    bool found() const { return g >= 0; }
};

// Which group and item of a side each of base's is.
struct Pairing {
    std::vector<int> group;     // base group -> side group, -1 for none
    std::vector<int> groupFrom; // side group -> base group, -1 for a new one
    std::vector<std::vector<Pos>> item;
    std::vector<std::vector<bool>> taken; // side items paired with one of base's
};

int titlesShared(const Group &a, const Group &b)
{
    int shared = 0;
    std::vector<bool> used(b.items.size());
    for (const TDetail &item : a.items) {
        for (size_t j = 0; j < b.items.size(); ++j) {
            if (!used[j] && b.items[j].Title == item.Title) {
                used[j] = true;
                ++shared;
                break;
            }
        }
    }
    return shared;
}

void pairItems(const Group &base, const Group &side, std::vector<Pos> &pairs,
               std::vector<bool> &taken, int sideGroup)
{
    const auto pairWhere = [&](auto matches) {
        for (size_t i = 0; i < base.items.size(); ++i) {
            if (pairs[i].found())
                continue;
            for (size_t j = 0; j < side.items.size(); ++j) {
                if (!taken[j] && matches(i, j)) {
                    pairs[i] = {sideGroup, int(j)};
                    taken[j] = true;
                    break;
                }
            }
        }
    };
    // Alike in every field first, so that an item deleted before others of its title does not
    // make each later one look changed.
    pairWhere([&](size_t i, size_t j) { return sameContent(base.items[i], side.items[j]); });
    // Then by title, in their order among the items of that title still unpaired.
    pairWhere([&](size_t i, size_t j) { return base.items[i].Title == side.items[j].Title; });
    // Then an item renamed in place: another title, everything else as it was.
    pairWhere([&](size_t i, size_t j) { return sameValues(base.items[i], side.items[j]); });
}

Pairing pair(const Doc &base, const Doc &side)
{
    Pairing p;
    p.group.assign(base.size(), -1);
    p.groupFrom.assign(side.size(), -1);
    for (size_t g = 0; g < base.size(); ++g) {
        for (size_t s = 0; s < side.size(); ++s) {
            if (p.groupFrom[s] < 0 && side[s].name == base[g].name) {
                p.group[g] = int(s);
                p.groupFrom[s] = int(g);
                break;
            }
        }
    }
    // A group gone that held items was renamed, since only an empty group can be deleted: it is
    // the new group that shares the most titles with it.
    for (size_t g = 0; g < base.size(); ++g) {
        if (p.group[g] >= 0 || base[g].items.empty())
            continue;
        int best = -1;
        int bestShared = 0;
        for (size_t s = 0; s < side.size(); ++s) {
            const int shared = p.groupFrom[s] < 0 ? titlesShared(base[g], side[s]) : 0;
            if (shared > bestShared) {
                best = int(s);
                bestShared = shared;
            }
        }
        if (best >= 0) {
            p.group[g] = best;
            p.groupFrom[best] = int(g);
        }
    }
    p.item.resize(base.size());
    p.taken.resize(side.size());
    for (size_t s = 0; s < side.size(); ++s)
        p.taken[s].assign(side[s].items.size(), false);
    for (size_t g = 0; g < base.size(); ++g) {
        p.item[g].assign(base[g].items.size(), Pos());
        if (const int s = p.group[g]; s >= 0)
            pairItems(base[g], side[s], p.item[g], p.taken[s], s);
    }
    return p;
}

QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

class Merger
{
public:
    Merger(const RecordTables &base, const RecordTables &ours, const RecordTables &theirs,
           OnCollision onCollision)
        : B(docOf(base)), O(docOf(ours)), T(docOf(theirs)), po(pair(B, O)), pt(pair(B, T)), M(T),
          takeOurs(onCollision == OnCollision::TakeOurs)
    {
        for (const Group &group : M)
            dropped.emplace_back(group.items.size(), false);
        matchedHere = pt.taken;
    }

    void run()
    {
        renameGroups();
        for (size_t og = 0; og < O.size(); ++og) {
            if (po.groupFrom[og] < 0)
                mergedGroup(int(og));
        }
        changeItems();
        addItems();
        deleteGroups();
    }

    MergeResult result(const QByteArray &heldNodeText, const RecordTables &ours)
    {
        Doc merged;
        int items = 0;
        bool fits = true;
        for (size_t g = 0; g < M.size(); ++g) {
            if (groupDropped.size() > g && groupDropped[g])
                continue;
            Group kept{M[g].name, {}};
            for (size_t i = 0; i < M[g].items.size(); ++i) {
                if (!(i < dropped[g].size() && dropped[g][i]))
                    kept.items.push_back(M[g].items[i]);
            }
            items += int(kept.items.size());
            fits = fits && int(kept.items.size()) <= MaxItemsPerGroup;
            merged.push_back(std::move(kept));
        }
        fits = fits && int(merged.size()) <= MaxGroups && items <= MaxItems;
        MergeResult r;
        if (!fits) {
            r.fits = false;
            r.merged = ours;
            return r;
        }
        r.merged = tablesOf(merged, heldNodeText);
        r.collisions = collisions;
        r.messages = messages;
        r.notes = notes;
        return r;
    }

private:
    int findMerged(const QByteArray &name) const
    {
        for (size_t g = 0; g < M.size(); ++g) {
            if (M[g].name == name && !(g < groupDropped.size() && groupDropped[g]))
                return int(g);
        }
        return -1;
    }

    // The merged group that ours' group og goes to, made at the end when it is gone there.
    int mergedGroup(int og)
    {
        const int bg = po.groupFrom[og];
        if (bg >= 0 && pt.group[bg] >= 0)
            return pt.group[bg];
        int g = findMerged(O[og].name);
        if (g < 0) {
            M.push_back({O[og].name, {}});
            dropped.emplace_back();
            g = int(M.size()) - 1;
        }
        return g;
    }

    void renameGroups()
    {
        for (size_t bg = 0; bg < B.size(); ++bg) {
            const int og = po.group[bg];
            const int tg = pt.group[bg];
            if (og < 0 || tg < 0 || O[og].name == B[bg].name || T[tg].name == O[og].name)
                continue;
            const int holder = findMerged(O[og].name);
            if (holder >= 0 && holder != tg) {
                messages << MergeText::NameTaken().arg(text(M[tg].name), text(O[og].name));
                continue;
            }
            if (T[tg].name != B[bg].name) {
                collisions.append({O[og].name, {}});
                if (!takeOurs)
                    continue;
            }
            M[tg].name = O[og].name;
        }
    }

    void changeItems()
    {
        for (size_t bg = 0; bg < B.size(); ++bg) {
            for (size_t bi = 0; bi < B[bg].items.size(); ++bi) {
                const TDetail &before = B[bg].items[bi];
                const Pos o = po.item[bg][bi];
                const Pos t = pt.item[bg][bi];
                if (o.found()) {
                    const TDetail &mine = O[o.g].items[o.i];
                    if (!sameContent(mine, before))
                        changed(mine, o.g, t, before);
                    continue;
                }
                if (!t.found())
                    continue;
                // Changed there, it stays; the record file tells of it once, whichever way the
                // change comes back (deletionsMetIn).
                if (sameContent(T[t.g].items[t.i], before))
                    dropped[t.g][t.i] = true;
            }
        }
    }

    void changed(const TDetail &mine, int og, Pos t, const TDetail &before)
    {
        if (!t.found()) {
            M[mergedGroup(og)].items.push_back(mine);
            // It stays as the user here has it: nothing to ask or warn about on this side.
            notes << MergeText::ChangedHereDeletedThere().arg(text(mine.Title), text(O[og].name));
            return;
        }
        const TDetail &theirs = T[t.g].items[t.i];
        if (sameContent(theirs, mine))
            return;
        if (!sameContent(theirs, before)) {
            collisions.append({O[og].name, mine.Title});
            if (!takeOurs)
                return;
        }
        TDetail &item = M[t.g].items[t.i];
        item.Title = mine.Title;
        item.Login = mine.Login;
        item.Password = mine.Password;
        item.URL = mine.URL;
        item.Dscp = mine.Dscp;
    }

    void addItems()
    {
        for (size_t og = 0; og < O.size(); ++og) {
            for (size_t oi = 0; oi < O[og].items.size(); ++oi) {
                if (po.taken[og][oi])
                    continue;
                const TDetail &mine = O[og].items[oi];
                const int g = mergedGroup(int(og));
                if (!addedThereToo(g, mine))
                    M[g].items.push_back(mine);
            }
        }
    }

    // The same item added on both sides (or brought by an earlier merge) is there once.
    bool addedThereToo(int g, const TDetail &mine)
    {
        if (g >= int(matchedHere.size()))
            return false;
        for (size_t i = 0; i < matchedHere[g].size(); ++i) {
            if (!matchedHere[g][i] && sameContent(M[g].items[i], mine)) {
                matchedHere[g][i] = true;
                return true;
            }
        }
        return false;
    }

    void deleteGroups()
    {
        groupDropped.assign(M.size(), false);
        int left = int(M.size());
        for (size_t bg = 0; bg < B.size(); ++bg) {
            const int tg = pt.group[bg];
            if (po.group[bg] >= 0 || tg < 0)
                continue;
            bool holdsItems = false;
            for (size_t i = 0; i < M[tg].items.size(); ++i)
                holdsItems = holdsItems || !dropped[tg][i];
            if (holdsItems) {
                messages << MergeText::GroupStays().arg(text(M[tg].name));
                continue;
            }
            // The file keeps at least one group.
            if (left == 1)
                continue;
            if (M[tg].name != B[bg].name) {
                collisions.append({M[tg].name, {}});
                if (!takeOurs)
                    continue;
            }
            groupDropped[tg] = true;
            --left;
        }
    }

    Doc B, O, T;
    Pairing po, pt;
    Doc M;
    std::vector<std::vector<bool>> dropped;
    std::vector<bool> groupDropped;
    // Items of theirs not paired with one of base's (added there), or already taken as the same
    // addition as one of ours.
    std::vector<std::vector<bool>> matchedHere;
    bool takeOurs;
    QList<MergeCollision> collisions;
    QStringList messages;
    QStringList notes;
};

} // namespace

MergeResult mergeTables(const RecordTables &base, const RecordTables &ours,
                        const RecordTables &theirs, OnCollision onCollision)
{
    Merger merger(base, ours, theirs, onCollision);
    merger.run();
    return merger.result(ours.HeldNodeText, ours);
}

Differences differences(const RecordTables &a, const RecordTables &b)
{
    const Doc A = docOf(a);
    const Doc Bd = docOf(b);
    const Pairing p = pair(A, Bd);
    Differences d;
    for (size_t g = 0; g < A.size(); ++g) {
        const int other = p.group[g];
        d.groups += other < 0 || A[g].name != Bd[other].name ? 1 : 0;
        for (size_t i = 0; i < A[g].items.size(); ++i) {
            const Pos at = p.item[g][i];
            d.items += !at.found() || !sameContent(A[g].items[i], Bd[at.g].items[at.i]) ? 1 : 0;
        }
    }
    for (size_t g = 0; g < Bd.size(); ++g) {
        d.groups += p.groupFrom[g] < 0 ? 1 : 0;
        for (bool paired : p.taken[g])
            d.items += paired ? 0 : 1;
    }
    return d;
}

QString counted(const Differences &d)
{
    QStringList parts;
    if (d.items)
        parts << (d.items == 1 ? QCoreApplication::translate("MergeText", "1 item")
                               : QCoreApplication::translate("MergeText", "%1 items").arg(d.items));
    if (d.groups)
        parts << (d.groups == 1
                      ? QCoreApplication::translate("MergeText", "1 group")
                      : QCoreApplication::translate("MergeText", "%1 groups").arg(d.groups));
    if (parts.isEmpty())
        return QCoreApplication::translate("MergeText", "Nothing differs");
    const bool one = d.items + d.groups == 1;
    return parts.join(QCoreApplication::translate("MergeText", " and ")) +
           (one ? QCoreApplication::translate("MergeText", " differs")
                : QCoreApplication::translate("MergeText", " differ"));
}

QString whatCameIn(const RecordTables &before, const RecordTables &after)
{
    const Doc B = docOf(before);
    const Doc A = docOf(after);
    const Pairing p = pair(B, A);
    QStringList named;
    // Whole sentences per change, so that a translation may put the words in its own order.
    const auto item = [](const QByteArray &title, const QByteArray &group, const QString &how) {
        return how.arg(text(title), text(group));
    };
    const auto group = [](const QByteArray &name, const QString &how) {
        return how.arg(text(name));
    };
    for (size_t g = 0; g < B.size(); ++g) {
        const int to = p.group[g];
        if (to < 0)
            named << group(B[g].name,
                           QCoreApplication::translate("MergeText", "the group \"%1\" deleted"));
        else if (A[to].name != B[g].name)
            named << QCoreApplication::translate("MergeText", "the group \"%1\" renamed \"%2\"")
                         .arg(text(B[g].name), text(A[to].name));
        for (size_t i = 0; i < B[g].items.size(); ++i) {
            const Pos at = p.item[g][i];
            if (!at.found())
                named << item(B[g].items[i].Title, B[g].name,
                              QCoreApplication::translate("MergeText", "\"%1\" in \"%2\" deleted"));
            else if (!sameContent(B[g].items[i], A[at.g].items[at.i]))
                named << item(A[at.g].items[at.i].Title, A[at.g].name,
                              QCoreApplication::translate("MergeText", "\"%1\" in \"%2\" changed"));
        }
    }
    for (size_t g = 0; g < A.size(); ++g) {
        if (p.groupFrom[g] < 0)
            named << group(A[g].name,
                           QCoreApplication::translate("MergeText", "the group \"%1\" added"));
        for (size_t i = 0; i < A[g].items.size(); ++i) {
            if (!p.taken[g][i])
                named << item(A[g].items[i].Title, A[g].name,
                              QCoreApplication::translate("MergeText", "\"%1\" in \"%2\" added"));
        }
    }
    constexpr int Shown = 5;
    if (named.size() > Shown + 1) {
        const qsizetype more = named.size() - Shown;
        named.resize(Shown);
        named << QCoreApplication::translate("MergeText", "%1 more changes").arg(more);
    }
    return named.join(QStringLiteral(", "));
}

bool showsChangesOf(const RecordTables &other, const RecordTables &after,
                    const RecordTables &before, const RecordTables &earlier)
{
    const auto find = [](const RecordTables &tables, auto matches) -> const TDetail * {
        for (int k = 1; k <= tables.ItemCount; ++k) {
            if (matches(tables.Items[k]))
                return &tables.Items[k];
        }
        return nullptr;
    };
    for (int k = 1; k <= after.ItemCount; ++k) {
        const TDetail &item = after.Items[k];
        const auto same = [&](const TDetail &i) {
            return i.Group == item.Group && sameContent(i, item);
        };
        if (find(before, same) || find(earlier, same))
            continue;
        const auto titled = [&](const TDetail &i) {
            return i.Group == item.Group && i.Title == item.Title;
        };
        const TDetail *prior = find(before, titled);
        prior = prior ? prior : find(earlier, titled);
        const TDetail *there = find(other, titled);
        if (!there)
            continue;
        if (!prior) {
            // Added: the other may have changed its description since.
            if (there->Login == item.Login && there->Password == item.Password &&
                there->URL == item.URL)
                return true;
            continue;
        }
        // Changed: each value after changed is there as after has it, and each description line
        // after added is there too, whatever the other added since.
        // A line only taken out, which the other may have taken out too, shows nothing.
        bool shows = true;
        int told = 0;
        const auto value = [&](const QByteArray &mine, const QByteArray &was,
                               const QByteArray &theirs) {
            if (mine != was) {
                shows = shows && theirs == mine;
                ++told;
            }
        };
        value(item.Login, prior->Login, there->Login);
        value(item.Password, prior->Password, there->Password);
        value(item.URL, prior->URL, there->URL);
        for (const QByteArray &line : item.Dscp) {
            if (!prior->Dscp.contains(line)) {
                shows = shows && there->Dscp.contains(line);
                ++told;
            }
        }
        for (const QByteArray &line : prior->Dscp)
            shows = shows && (item.Dscp.contains(line) || !there->Dscp.contains(line));
        if (shows && told)
            return true;
    }
    return false;
}

OwnChanges ownChanges(const RecordTables &before, const RecordTables &after)
{
    const Doc B = docOf(before);
    const Doc A = docOf(after);
    const Pairing p = pair(A, B);
    OwnChanges own;
    for (size_t g = 0; g < A.size(); ++g) {
        for (size_t i = 0; i < A[g].items.size(); ++i) {
            const TDetail &item = A[g].items[i];
            const Pos was = p.item[g][i];
            if (was.found() && sameContent(item, B[was.g].items[was.i]))
                continue;
            own.after.Items[++own.after.ItemCount] = item;
            if (was.found())
                own.before.Items[++own.before.ItemCount] = B[was.g].items[was.i];
        }
    }
    return own;
}

QList<TDetail> deletedBetween(const RecordTables &before, const RecordTables &after)
{
    const Doc B = docOf(before);
    const Doc A = docOf(after);
    const Pairing p = pair(B, A);
    QList<TDetail> deleted;
    for (size_t g = 0; g < B.size(); ++g) {
        for (size_t i = 0; i < B[g].items.size(); ++i) {
            const TDetail &item = B[g].items[i];
            if (p.item[g][i].found())
                continue;
            // One of several items of a title: another of them left would be taken for it.
            const int to = p.group[g];
            bool titleLeft = false;
            for (size_t j = 0; to >= 0 && j < A[to].items.size(); ++j)
                titleLeft = titleLeft || A[to].items[j].Title == item.Title;
            if (!titleLeft)
                deleted << item;
        }
    }
    return deleted;
}

namespace
{
StillHeld stillHeldIn(const Doc &T, const TDetail &deleted)
{
    const Doc B{{deleted.Group, {deleted}}};
    const Pairing p = pair(B, T);
    const Pos at = p.item[0][0];
    if (!at.found())
        return StillHeld::No;
    const TDetail &held = T[at.g].items[at.i];
    if (sameContent(held, deleted))
        return StillHeld::AsDeleted;
    // A change leaves something of the item as it was; an item of that title with nothing of
    // the deleted one is a new one (paired by values alone, an item of empty values would be
    // any such item).
    const auto kept = [](const QByteArray &was, const QByteArray &is) {
        return !was.isEmpty() && was == is;
    };
    bool something = kept(deleted.Login, held.Login) || kept(deleted.Password, held.Password) ||
                     kept(deleted.URL, held.URL);
    for (const QByteArray &line : deleted.Dscp)
        something = something || (!line.trimmed().isEmpty() && held.Dscp.contains(line));
    return something ? StillHeld::Changed : StillHeld::No;
}
} // namespace

std::vector<StillHeld> stillHeld(const RecordTables &tables, const std::deque<TDetail> &deleted)
{
    const Doc T = docOf(tables);
    std::vector<StillHeld> held;
    held.reserve(deleted.size());
    for (const TDetail &item : deleted)
        held.push_back(stillHeldIn(T, item));
    return held;
}

QList<MergeCollision> changedInBoth(const RecordTables &first, const RecordTables &second)
{
    const Doc F = docOf(first);
    const Doc S = docOf(second);
    const Pairing p = pair(F, S);
    QList<MergeCollision> changed;
    for (size_t g = 0; g < F.size(); ++g) {
        for (size_t i = 0; i < F[g].items.size(); ++i) {
            const Pos at = p.item[g][i];
            if (at.found() && !sameContent(F[g].items[i], S[at.g].items[at.i]))
                changed.append({S[at.g].name, S[at.g].items[at.i].Title});
        }
    }
    return changed;
}

RecordTables sharedPart(const RecordTables &first, const RecordTables &second)
{
    const Doc F = docOf(first);
    const Pairing p = pair(F, docOf(second));
    Doc shared;
    for (size_t g = 0; g < F.size(); ++g) {
        if (p.group[g] < 0)
            continue;
        Group group{F[g].name, {}};
        for (size_t i = 0; i < F[g].items.size(); ++i) {
            if (p.item[g][i].found())
                group.items.push_back(F[g].items[i]);
        }
        shared.push_back(std::move(group));
    }
    return tablesOf(shared, {});
}

void buildTree(const RecordTables &tables, NodeTree &tree)
{
    for (int j = 1; j <= tables.GroupCount; ++j) {
        const NodeTree::Node root = tree.addRoot(tables.Groups[j]);
        for (int k = 1; k <= tables.ItemCount; ++k) {
            if (tables.Items[k].Group == tables.Groups[j])
                tree.addChild(root, tables.Items[k].Title);
        }
    }
}

QString collisionList(const QList<MergeCollision> &collisions)
{
    QStringList named;
    for (const MergeCollision &c : collisions) {
        named << (c.title.isEmpty() ? QCoreApplication::translate("MergeText", "the group \"%1\"")
                                          .arg(text(c.group))
                                    : QCoreApplication::translate("MergeText", "\"%1\" in \"%2\"")
                                          .arg(text(c.title), text(c.group)));
    }
    return named.join(QStringLiteral(", "));
}

QString collisionsNotice(const QList<MergeCollision> &collisions)
{
    return MergeText::Collided().arg(collisionList(collisions));
}
