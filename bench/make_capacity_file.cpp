#include "capacityfile.h"

#include "store/scrambler.h"

#include <QFile>

#include <cstdio>

// Writes the capacity record file, under the program's key, to the path given as the argument.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_capacity_file <path>\n");
        return 2;
    }
    const QByteArray bytes = capacityRecordFile(LineKey());
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_capacity_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
