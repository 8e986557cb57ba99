#include "fuzzkey.h"
#include "store/recordformat.h"
#include "store/scrambler.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cstdio>

// Writes the fuzzer's seed files: small record files that reach the reader's paths, from the
// default file to damaged ones, into the first folder; files past the tables' capacities into
// the second. Those take tens of kilobytes, too slow to mutate, so they are only run once.

namespace
{

using Lines = QList<QByteArray>;

QByteArray fileOf(const Lines &lines, const QByteArray &key)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += ScrambleLine(key, line) + "\r\n";
    return out;
}

Lines header()
{
    return {"Tresmora Info File", "100"};
}

Lines item(const QByteArray &title, const QByteArray &login, const QByteArray &password,
           const QByteArray &url, const Lines &dscp)
{
    Lines lines{"<Title=" + title + '>', "<Login=" + login + '>', "<Password=" + password + '>',
                "<URL=" + url + '>', "<Dscp>"};
    return lines + dscp + Lines{"</Dscp>"};
}

// Two groups of two and one items with descriptions, as the writer puts them.
Lines twoGroups()
{
    return header() + Lines{"<Group=Web Mail>"} +
           item("Mail box", "alice", "s3cret", "https://mail.example.org/",
                {"first line", "", "  indented  ", "a > b <c=d>"}) +
           item("Old mail", "alice2", "hunter2", "", {}) + Lines{"</Group>", "<Group=eShop>"} +
           item("Caf\xc3\xa9 \xe2\x82\xac", "bob\tb", "p\xc3\xa4ss", "shop.example.org",
                {"line with\rcarriage return", "\xff\x80\x7f\x01"}) +
           Lines{"</Group>"};
}

// Tags in other letter cases, records without title, login or password, fifth lines that do not
// open a description, values holding '>', an empty group name, and a description line that ends
// its block early so that the rest of its group is read out of step.
Lines oddRecords()
{
    const Lines upperCase{"<TITLE=Upper>", "<LOGIN=u>", "<PASSWORD=p>", "<url=x>",
                          "<DSCP>",        "kept",      "</DsCp>"};
    const Lines noTitle = item("", "l", "p", "", {});
    const Lines noLogin{"<Title=NoLogin>", "<Password=p>", "<URL=>", "<Dscp>", "<Dscp>", "</Dscp>"};
    const Lines noPassword{"<Title=a>b>", "<Login=l>", "<Password=>", "<URL=>", "no block"};
    const Lines noBlock{"<Title=<x=y>>", "<Login=l>", "<Password=p>", "<URL=>", "no block"};
    const Lines outOfStep = item("t", "l", "p", "", {"</dscp>", "rest of a line"});
    return header() + Lines{"<GROUP=Mixed>"} + upperCase + noTitle + noLogin + noPassword +
           noBlock + Lines{"</GROUP>", "<Group=>", "</group>", "<Group=Out of step>"} + outOfStep +
           Lines{"</Group>", "<Group=Next>", "</Group>", "</Group>"};
}

Lines emptyGroups(int count)
{
    Lines lines = header();
    for (int g = 0; g < count; ++g)
        lines += {"<Group=g" + QByteArray::number(g) + '>', "</Group>"};
    return lines;
}

// Items of one short login and password each, spread over groups of at most perGroup items.
Lines manyItems(int count, int perGroup)
{
    Lines lines = header();
    for (int k = 0; k < count; ++k) {
        if (k % perGroup == 0) {
            if (k > 0)
                lines += "</Group>";
            lines += "<Group=g" + QByteArray::number(k / perGroup) + '>';
        }
        lines += item(QByteArray::number(k), "l", "p", "", {});
    }
    lines += "</Group>";
    return lines;
}

bool write(const QDir &dir, const char *name, const QByteArray &bytes)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <seed folder> <capacity folder> "
                             "[<protected seed folder> <merge seed folder>]\n");
        return 2;
    }
    const QDir seeds(QString::fromLocal8Bit(argv[1]));
    const QDir capacity(QString::fromLocal8Bit(argv[2]));
    for (const QDir &dir : {seeds, capacity}) {
        if (!dir.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "make_fuzz_seeds: cannot create %s\n", qPrintable(dir.path()));
            return 1;
        }
    }

    const QByteArray key = LineKey();
    const QByteArray two = fileOf(twoGroups(), key);
    const QByteArray defaults = defaultRecordFile(key);
    const Lines cutInDscp = twoGroups().mid(0, 10); // inside the first description

    const bool ok = write(seeds, "default.trm", defaults) && write(seeds, "two-groups.trm", two) &&
                    write(seeds, "cut-in-description.trm", fileOf(cutInDscp, key)) &&
                    write(seeds, "cut-in-line.trm", two.left(two.size() * 2 / 3)) &&
                    write(seeds, "no-final-line-end.trm", defaults.chopped(2)) &&
                    write(seeds, "odd-records.trm", fileOf(oddRecords(), key)) &&
                    write(capacity, "51-groups.trm", fileOf(emptyGroups(MaxGroups + 1), key)) &&
                    write(capacity, "101-in-a-group.trm",
                          fileOf(manyItems(MaxItemsPerGroup + 1, MaxItemsPerGroup + 1), key)) &&
                    write(capacity, "501-items.trm", fileOf(manyItems(MaxItems + 1, 90), key));
    if (!ok || argc == 3)
        return ok ? 0 : 1;

    // Sealed under the fuzz targets' key, and three versions at a time for the merge.
    const QDir sealed(QString::fromLocal8Bit(argv[3]));
    const QDir merges(QString::fromLocal8Bit(argv[4]));
    if (!sealed.mkpath(QStringLiteral(".")) || !merges.mkpath(QStringLiteral(".")))
        return 1;
    const QByteArray odd = fileOf(oddRecords(), key);
    const QByteArray separator("\x01\x01");
    const bool more =
        write(sealed, "default.sealed", sealProtectedFile(defaults, fuzzKey())) &&
        write(sealed, "two-groups.sealed", sealProtectedFile(two, fuzzKey())) &&
        write(sealed, "odd-records.sealed", sealProtectedFile(odd, fuzzKey())) &&
        write(sealed, "empty.sealed", sealProtectedFile(QByteArray(), fuzzKey())) &&
        write(merges, "two-default-two.merge", two + separator + defaults + separator + two) &&
        write(merges, "default-two-odd.merge", defaults + separator + two + separator + odd) &&
        write(merges, "two-odd-default.merge", two + separator + odd + separator + defaults);
    return more ? 0 : 1;
}
