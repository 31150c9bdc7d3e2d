// Times Open of a package whose menu.xml holds many entries, per product:
// the product's page is built as the user chooses it, menu.xml is put into
// the working tree, and every page rereads its files as File > Open has
// them read, refusing the package when one cannot (unpacking by 7z is not
// counted). Goal: Open grows linearly with the
// entries: 20,000 entries take at most 2.5 times as long as 10,000, and
// under 2 s.
//
//   bench_open [runs]      run from the build's bench/ folder; the program's
//                          data (config/, language/) is taken from ../bin
#include "AppGlobals.h"
#include "BenchPage.h"
#include "BenchRuns.h"
#include "SilentPrompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

const int kSizes[] = {2000, 10000, 20000};

// For the five Android products imported applications and links in turn;
// links (with their addresses) for the two older ones, whose menus import
// no applications.
bool writeMenu(const QString& path, int product, int entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    const bool older = product >= 5;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>\n";
    for (int n = 0; n < entries; ++n) {
        if (older || n % 2)
            out << "  <link display-name=\"Link " << n << "\" hide=\"0\" type=\"normal\"><link-url>http://site"
                << n << ".invalid/</link-url></link>\n";
        else
            out << "  <thirdApp func-name=\"app" << n << "\" packageName=\"p.app" << n << "\" className=\"p.app"
                << n << ".Main\" hide=\"0\" display-name=\"App " << n << "\" boot=\"0\"/>\n";
    }
    out << "</menu>\n";
    return file.flush();
}

// One Open in a fresh process: prints its milliseconds.
int runOnce(int argc, char** argv, int product, int entries)
{
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    SilentPrompt prompt;
    UserPrompt::setInstance(&prompt);
    MainWindow window;
    InnerWidget* page = openProductPage(window, product);
    if (!page || !writeMenu(tmpDir + QStringLiteral("/menu.xml"), product, entries))
        return 1;
    QElapsedTimer timer;
    timer.start();
    const QStringList failures = page->readAllPages();
    QApplication::processEvents();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failures.join(QStringLiteral("; "))));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    UserPrompt::setInstance(nullptr);
    QDir(tmpDir).removeRecursively();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--once") == 0)
        return runOnce(argc, argv, QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("%-8s %10s %10s %10s %8s  (Open ms, median of %d runs)\n", "product", "2000", "10000", "20000",
                "20k/10k", runs);
    for (int product = 0; product < kProductCount; ++product) {
        qint64 times[3];
        for (int s = 0; s < 3; ++s) {
            QVector<qint64> measured;
            for (int run = 0; run < runs; ++run) {
                // The program's traces (a line per imported entry) are shown
                // only when a run fails.
                QProcess child;
                child.start(self, {QStringLiteral("--once"), QString::number(product), QString::number(kSizes[s])});
                if (!child.waitForFinished(600000) || child.exitCode() != 0) {
                    std::fprintf(stderr, "%s\nrun of %s failed\n", child.readAllStandardError().constData(),
                                 kProducts[product]);
                    return 1;
                }
                measured.append(child.readAllStandardOutput().trimmed().toLongLong());
            }
            times[s] = median(measured);
        }
        std::printf("%-8s %10lld %10lld %10lld %8.2f\n", kProducts[product], static_cast<long long>(times[0]),
                    static_cast<long long>(times[1]), static_cast<long long>(times[2]),
                    times[1] > 0 ? double(times[2]) / double(times[1]) : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
