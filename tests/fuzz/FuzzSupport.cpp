/*
 * Sets up a fuzz process once: a headless Qt application that drops every message but a fatal one,
 * and a temporary working folder holding a copy of the source tree's config folder. The file
 * helpers take relative paths, which land in that scratch folder only after start has run.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace FuzzSupport {

namespace {
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Readers report every refused input; only a fatal message matters here.
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(text));
        abort();
    }
}

void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The copy keeps each file's place below the top: from "/src/config", the file
        // "/src/config/a/b.xml" goes to "config/a/b.xml".
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}
} // namespace

void start()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Set before the QApplication is built, since the platform plugin is picked when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps a reference to argc and uses argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    qInstallMessageHandler(quiet);
    // Static so the folder outlives start; its destructor removes it at process exit.
    static QTemporaryDir work;
    QDir::setCurrent(work.path());
    copyTree(QStringLiteral(VC_SOURCE_DIR "/config"), QStringLiteral("config"));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile does not make missing parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void emptyFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

} // namespace FuzzSupport
