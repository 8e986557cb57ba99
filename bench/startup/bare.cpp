#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTreeWidget>

// The floor the start-up is compared with: the same kinds of window, tree and tray icon, with
// nothing read, decoded or checked first.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QTreeWidget(&window));
    QPixmap dot(16, 16);
    dot.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(dot)};
    tray.show();
    window.show();
    return app.exec();
}
