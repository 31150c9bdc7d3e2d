// Packs and unpacks a generated working tree of about 4 MB through the
// program's own cust-file code, then the same tree with bare 7z and md5sum,
// and prints the ratio of the two (goal: at most 1.1).

#include "CustPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
void writeFile(const QString& path, const QByteArray& data)
{
    // A file that cannot be opened is skipped silently, which leaves the tree smaller than
    // intended.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

QByteArray noise(int size)
{
    // Random bytes cannot be compressed, so the pictures and APKs keep their full size inside
    // either archive.
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

void makeTree(const QString& root)
{
    for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    // The 400 XML files come to about 0.7 MB, and the noise files to 6 x 150 + 60 x 4 + 1200 + 800
    // = 3140 KiB, which is about 4 MB in all.
    for (int i = 0; i < 400; ++i) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n";
        for (int j = 0; j < 40; ++j)
            xml += "  <item name=\"entry" + QByteArray::number(j) + "\" value=\"" + QByteArray::number(i * j) + "\"/>\n";
        xml += "</config>\n";
        writeFile(root + QStringLiteral("/config_%1.xml").arg(i), xml);
    }
    for (int i = 0; i < 6; ++i)
        writeFile(root + QStringLiteral("/wallpaper/wall%1.png").arg(i), noise(150 * 1024));
    for (int i = 0; i < 60; ++i)
        writeFile(root + QStringLiteral("/icon/icon%1.png").arg(i), noise(4 * 1024));
    writeFile(root + QStringLiteral("/apk/app.apk"), noise(1200 * 1024));
    writeFile(root + QStringLiteral("/input_method/ime.apk"), noise(800 * 1024));
}

qint64 run(const QString& program, const QStringList& args, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    // Input and output go to the null device, so nothing can wait on a prompt or spend time
    // printing; stderr is still inherited, and the exit code is not checked by the callers.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    p.waitForFinished(-1);
    return p.exitCode();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    // Every relative path below ("tmp", "out", "bare.zip") lands in the temporary folder, which
    // QTemporaryDir removes on exit.
    QDir::setCurrent(work.path());
    makeTree(QStringLiteral("tmp"));
    const int rounds = 5;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"), QStringLiteral("cust"), false);
        // "out" is recreated each round so that every unpack writes into an empty folder, matching
        // how "bare" is cleared on the other side.
        QDir(QStringLiteral("out")).removeRecursively();
        QDir().mkdir(QStringLiteral("out"));
        CustPackage::unpack(QStringLiteral("cust"), QStringLiteral("out"));
    }
    // Mean milliseconds per pack and unpack round.
    const double ours = double(timer.nsecsElapsed()) / rounds / 1e6;

    // The entries are listed once, outside the timing; 7z runs inside "tmp" so that the paths in
    // the archive are relative to the tree, which is why the archive path is absolute.
    const QStringList entries = QDir(QStringLiteral("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        // Removed first, because "7z a" adds to an archive that already exists.
        QFile::remove(QStringLiteral("bare.zip"));
        run(QStringLiteral("7z"), QStringList{QStringLiteral("a"), QDir::current().absoluteFilePath(QStringLiteral("bare.zip"))} + entries,
            QStringLiteral("tmp"));
        run(QStringLiteral("md5sum"), {QStringLiteral("bare.zip")}, QDir::currentPath());
        QDir(QStringLiteral("bare")).removeRecursively();
        run(QStringLiteral("7z"), {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-obare"), QStringLiteral("bare.zip")},
            QDir::currentPath());
    }
    const double bare = double(timer.nsecsElapsed()) / rounds / 1e6;

    // A ratio above 1 means the cust code is slower: for example, 110 ms against 100 ms prints
    // 1.100, which is right at the goal.
    std::printf("cust save+open: %.1f ms, bare 7z a + md5sum + 7z x: %.1f ms, ratio %.3f (goal <= 1.1)\n", ours, bare,
                ours / bare);
    return 0;
}
