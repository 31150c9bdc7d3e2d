// Times the menu shapes whose cost once grew faster than the package, each
// run in a fresh process, through the product's own pages as File > Open and
// Save have them read and write the working tree (7z is not timed):
//   submenus  Corvad and Askel: Open of a menu.xml of 5,000, 10,000 and
//             20,000 submenus, each holding one link;
//   mixed     Corvad: Open of a menu.xml of as many links, each after an
//             application it brings to the top;
//   reopen    the five Android products: Open of a package of 5,000, 10,000
//             and 20,000 imported applications, then the timed Open of a
//             small package;
//   save      Fenzic: Save of 20,000, 40,000 and 80,000 imported
//             applications after their Open.
// Goal: the largest size takes at most 2.5 times the middle one, 20,000 of
// anything under 2 s, and no run over 1 GB. Each line gives the median
// milliseconds and the largest peak memory of the runs.
//
//   bench_shapes [runs] [submenus|mixed|reopen|save]
//                          run from the build's bench/ folder; the program's
//                          data (config/, language/) is taken from ../bin
#include "AppGlobals.h"
#include "BenchProduct.h"
#include "BenchRuns.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <cstdio>

namespace {

struct Shape
{
    const char* name;
    QVector<int> products; // places in the chooser
    int sizes[3];
};

const Shape kShapes[] = {
    {"submenus", {5, 6}, {5000, 10000, 20000}},
    {"mixed", {5}, {5000, 10000, 20000}},
    {"reopen", {0, 1, 2, 3, 4}, {5000, 10000, 20000}},
    {"save", {3}, {20000, 40000, 80000}},
};

enum class Entries
{
    Submenus,
    Mixed,
    Imports
};

// Submenus with a link each (func-names the catalogues do not hold), links
// each after an application of the catalogue, or imported applications.
bool writeMenu(const QString& path, Entries kind, int entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>\n";
    for (int n = 0; n < entries; ++n) {
        if (kind == Entries::Mixed)
            out << "  <item func-name=\"camera\"/>\n  <link display-name=\"Link " << n
                << "\" type=\"normal\"><link-url>http://site" << n << ".invalid/</link-url></link>\n";
        else if (kind == Entries::Submenus)
            out << "  <submenu func-name=\"folder" << n << "\" display-name=\"Folder " << n
                << "\">\n    <link display-name=\"Link " << n << "\" type=\"normal\"><link-url>http://site"
                << n << ".invalid/</link-url></link>\n  </submenu>\n";
        else
            out << "  <thirdApp func-name=\"app" << n << "\" packageName=\"p.app" << n
                << "\" className=\"p.app" << n << ".Main\" hide=\"0\" display-name=\"App " << n
                << "\" boot=\"0\"/>\n";
    }
    out << "</menu>\n";
    return file.flush();
}

bool readAll(InnerWidget* page)
{
    const QStringList failures = page->readAllPages();
    QApplication::processEvents();
    if (failures.isEmpty())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(failures.join(QStringLiteral("; "))));
    return false;
}

// One run in a fresh process: prints its milliseconds and peak MiB.
int runOnce(int argc, char** argv, const QString& shape, int product, int entries)
{
    QApplication app(argc, argv);
    BenchProduct bench(product);
    InnerWidget* page = bench.page();
    const QString menu = tmpDir + QStringLiteral("/menu.xml");
    const Entries kind = shape == QLatin1String("submenus") ? Entries::Submenus
                         : shape == QLatin1String("mixed")  ? Entries::Mixed
                                                            : Entries::Imports;
    if (!page || !writeMenu(menu, kind, entries))
        return 1;
    QElapsedTimer timer;
    if (kind != Entries::Imports)
        timer.start();
    if (!readAll(page))
        return 1;
    if (shape == QLatin1String("reopen")) {
        if (!writeMenu(menu, Entries::Imports, 1))
            return 1;
        timer.start();
        if (!readAll(page))
            return 1;
    } else if (shape == QLatin1String("save")) {
        timer.start();
        if (!page->saveAll())
            return 1;
    }
    std::printf("%lld %lld\n", static_cast<long long>(timer.elapsed()), static_cast<long long>(peakMiB()));
    std::fflush(stdout);
    QDir(tmpDir).removeRecursively();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--once") == 0)
        return runOnce(argc, argv, QString::fromLatin1(argv[2]), QByteArray(argv[3]).toInt(),
                       QByteArray(argv[4]).toInt());

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const QString only = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    const QString self = QCoreApplication::applicationFilePath();
    for (const Shape& shape : kShapes) {
        if (!only.isEmpty() && only != QLatin1String(shape.name))
            continue;
        std::printf("%-8s %-8s %10d %10d %10d %8s %8s  (ms, median of %d runs)\n", shape.name, "",
                    shape.sizes[0], shape.sizes[1], shape.sizes[2], "ratio", "peak MiB", runs);
        for (int product : shape.products) {
            qint64 times[3];
            qint64 peak = 0;
            for (int s = 0; s < 3; ++s) {
                QVector<qint64> measured;
                for (int run = 0; run < runs; ++run) {
                    QProcess child;
                    child.start(self, {QStringLiteral("--once"), QLatin1String(shape.name),
                                       QString::number(product), QString::number(shape.sizes[s])});
                    if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
                        std::fprintf(stderr, "%s\nrun of %s failed\n",
                                     child.readAllStandardError().constData(), kProducts[product]);
                        return 1;
                    }
                    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
                    measured.append(figures.value(0).toLongLong());
                    peak = qMax(peak, figures.value(1).toLongLong());
                }
                times[s] = median(measured);
            }
            std::printf("%-8s %-8s %10lld %10lld %10lld %8.2f %8lld\n", "", kProducts[product],
                        static_cast<long long>(times[0]), static_cast<long long>(times[1]),
                        static_cast<long long>(times[2]),
                        times[1] > 0 ? double(times[2]) / double(times[1]) : 0.0,
                        static_cast<long long>(peak));
            std::fflush(stdout);
        }
    }
    return 0;
}
