// Writes the program's icon at the sizes a desktop's icon theme looks for, each drawn from the
// scalable picture at that size (Qt's SVG image plug-in), never scaled from a smaller bitmap:
// scale_icon <source.svg> <theme-folder> <size>... writes <theme-folder>/<N>x<N>/apps/tresmora.png.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: scale_icon <source.svg> <theme-folder> <size>...\n");
        return 2;
    }
    // The SVG plug-in draws through QPainter, which wants a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "scale_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        QImageReader reader(source);
        reader.setScaledSize(QSize(size, size));
        const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (icon.isNull()) {
            std::fprintf(stderr, "scale_icon: cannot read %s: %s\n", argv[1],
                         qPrintable(reader.errorString()));
            return 1;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + QStringLiteral("/tresmora.png"));
        if (!theme.mkpath(folder) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "scale_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
