// Writes the data files of a test start into the working directory: the entry password "secret"
// and the record file of a plain fixture (argument: its name in tests/fixtures).
#include "entry/entrypassword.h"
#include "recordfixture.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        qCritical("usage: makedata FIXTURE");
        return 2;
    }
    if (WriteEntryPassword("secret") != WriteResult::Written ||
        !writeAllTo(QStringLiteral("Info.trm"), scrambledFixture(args[1])))
        return 1;
    return 0;
}
