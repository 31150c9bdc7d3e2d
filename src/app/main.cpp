#include "HttpdDescriptors.h"
#include "MainWindow.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    // A desktop session starts programs with a low open-file limit; the
    // server sizes its places from what this leaves.
    HttpdDescriptors::raiseLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrona Custrina"));

    SingleInstance instance;
    if (instance.isRunning()) {
        instance.sendMessage(QStringLiteral("zuduv"), 5000);
        return 0;
    }

    // config/, language/ and the working tree live beside the program, never
    // in whatever folder the desktop started it from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    MainWindow window;
    window.show();
    return app.exec();
}
