// Times Open and Save of small hostile packages, per product, and the peak
// memory of each run: page files within every size bound whose cost once
// grew faster than they do (an element of 100,000 attributes, attributes
// spread over elements, pictures whose header hides their decoded size, an
// ice list of commas, page files full of instructions, comments or empty
// CDATA), and a Save of a working tree larger than an Open
// unpacks. Goal: each opens or is refused within a few seconds and under
// 1 GB; half of a shape costs about half.
//
//   bench_hostile [runs]   run from the build's bench/ folder; the program's
//                          data (config/, language/) is taken from ../bin
#include "AppGlobals.h"
#include "BenchProduct.h"
#include "BenchRuns.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtEndian>

#include <sys/resource.h>

#include <cstdio>

namespace {

struct Shape
{
    const char* name;
    QVector<int> products; // the chooser's numbers it applies to
};

const QVector<int> kAll{0, 1, 2, 3, 4, 5, 6};
const QVector<int> kAndroid{0, 1, 2, 3, 4};
const Shape kShapes[] = {
    {"root-50k", kAll},        // menu root of 50,000 attributes (300 KB)
    {"root-100k", kAll},       // menu root of 100,000 attributes (600 KB)
    {"spread-16M", kAll},      // 16 MiB of attributes, 256 to an element
    {"gif-icons", kAndroid},   // four menu icons, each a one-pixel GIF on a 16383 x 16383 canvas
    {"jpeg-scans", kAndroid},  // a menu icon: a 4096 x 4096 progressive JPEG of 20,000 scans
    {"ice-16M", {0, 1, 2, 3}}, // an ice list of 16 MiB of commas
    {"save-420M", kAll},       // Save of a working tree holding two 200 MB files
    {"pi-pages", kAll},        // every page file filled to 16 MiB with <?a?>
    {"comment-pages", kAll},   // the same with <!---->
    {"cdata-pages", kAll},     // the same with empty CDATA sections
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray attributes(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += " a" + QByteArray::number(i) + "=\"\"";
    return all;
}

QByteArray hugeCanvasGif()
{
    QByteArray screen(7, '\0');
    qToLittleEndian(quint16(16383), screen.data());
    qToLittleEndian(quint16(16383), screen.data() + 2);
    screen[4] = char(0x80);
    QByteArray frame(9, '\0');
    qToLittleEndian(quint16(1), frame.data() + 4);
    qToLittleEndian(quint16(1), frame.data() + 6);
    return "GIF89a" + screen + QByteArray("\0\0\0\xff\xff\xff", 6) + ',' + frame +
           QByteArray("\x02\x02\x44\x01\x00;", 6);
}

QByteArray manyScansJpeg()
{
    QImage image(4096, 4096, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    const QByteArray bytes = buffer.data();
    const int end = bytes.lastIndexOf("\xff\xd9");
    const int lastScan = bytes.lastIndexOf("\xff\xda");
    return bytes.left(end) + bytes.mid(lastScan, end - lastScan).repeated(20000) + bytes.mid(end);
}

// Made once by the parent: encoding a 4096 x 4096 picture would count in
// every run's peak.
QString scansJpegPath()
{
    return QDir::tempPath() + QStringLiteral("/bench_hostile_scans.jpg");
}

QByteArray menuWithIcons(const QStringList& icons)
{
    QByteArray menu = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>\n";
    for (int i = 0; i < icons.size(); ++i)
        menu += "  <link display-name=\"Link " + QByteArray::number(i) +
                "\" hide=\"0\" type=\"normal\" icon=\"icon/" + icons.at(i).toUtf8() +
                "\"><link-url>http://site.invalid/</link-url></link>\n";
    return menu + "</menu>\n";
}

// Fills every XML file of the working tree to 16 MiB with unit, just inside
// its root element, so that each is still within the size bound.
bool fillPages(const QByteArray& unit)
{
    QDirIterator it(tmpDir, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    int filled = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        file.close();
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        if (!reader.isStartElement())
            continue;
        // Just after the root's start tag (an empty root is opened first).
        int at = int(reader.characterOffset());
        QByteArray head = bytes.left(at);
        QByteArray tail = bytes.mid(at);
        if (head.endsWith("/>")) {
            head.chop(2);
            head += '>';
            tail = "</" + reader.name().toUtf8() + '>' + tail;
        }
        const int room = 16 * 1024 * 1024 - head.size() - tail.size();
        if (!writeFile(path, head + unit.repeated(room / unit.size()) + tail))
            return false;
        ++filled;
    }
    return filled > 0;
}

// Lays the shape's files into the working tree.
bool prepare(const QString& shape)
{
    const QString menu = tmpDir + QStringLiteral("/menu.xml");
    if (shape == QLatin1String("root-50k") || shape == QLatin1String("root-100k"))
        return writeFile(menu,
                         "<menu" + attributes(shape.endsWith(QLatin1String("50k")) ? 50000 : 100000) + "/>");
    if (shape == QLatin1String("spread-16M")) {
        const QByteArray element = "<x" + attributes(256) + "/>\n";
        return writeFile(menu, "<menu>\n" + element.repeated((16 * 1024 * 1024 - 100) / element.size()) +
                                   "</menu>\n");
    }
    if (shape == QLatin1String("gif-icons")) {
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            names << QStringLiteral("canvas%1.gif").arg(i);
            if (!writeFile(tmpDir + QStringLiteral("/icon/") + names.last(), hugeCanvasGif()))
                return false;
        }
        return writeFile(menu, menuWithIcons(names));
    }
    if (shape == QLatin1String("jpeg-scans"))
        return QDir().mkpath(tmpDir + QStringLiteral("/icon")) &&
               QFile::copy(scansJpegPath(), tmpDir + QStringLiteral("/icon/scans.jpg")) &&
               writeFile(menu, menuWithIcons({QStringLiteral("scans.jpg")}));
    if (shape == QLatin1String("ice-16M"))
        return writeFile(tmpDir + QStringLiteral("/ice"), QByteArray(16 * 1024 * 1024, ','));
    if (shape == QLatin1String("pi-pages"))
        return fillPages("<?a?>");
    if (shape == QLatin1String("comment-pages"))
        return fillPages("<!---->");
    if (shape == QLatin1String("cdata-pages"))
        return fillPages("<![CDATA[]]>");
    if (shape == QLatin1String("save-420M")) {
        QDir().mkpath(tmpDir + QStringLiteral("/imports"));
        for (int i = 0; i < 2; ++i) {
            QFile file(tmpDir + QStringLiteral("/imports/app%1.apk").arg(i));
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(210) * 1000 * 1000))
                return false;
        }
        return true;
    }
    return false;
}

// One Open (or Save) in a fresh process: prints its milliseconds, its peak
// memory in MB and what came of it.
int runOnce(int argc, char** argv, int product, const QString& shape)
{
    QApplication app(argc, argv);
    BenchProduct bench(product);
    MainWindow& window = bench.window();
    InnerWidget* page = bench.page();
    QFile::remove(currentCustName);
    if (!page || !window.save() || !prepare(shape))
        return 1;
    const bool saving = shape.startsWith(QLatin1String("save"));
    QElapsedTimer timer;
    timer.start();
    QString outcome;
    if (saving) {
        outcome = window.save() ? QStringLiteral("saved") : QStringLiteral("refused");
    } else {
        const QStringList failures = page->readAllPages();
        window.grab(); // every page shows what it read
        outcome = failures.isEmpty() ? QStringLiteral("opened") : QStringLiteral("refused");
    }
    QApplication::processEvents();
    const qint64 ms = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld %s\n", static_cast<long long>(ms), usage.ru_maxrss / 1024, qPrintable(outcome));
    std::fflush(stdout);
    QDir(tmpDir).removeRecursively();
    QFile::remove(currentCustName);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--once") == 0)
        return runOnce(argc, argv, QByteArray(argv[2]).toInt(), QString::fromLatin1(argv[3]));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const QString self = QCoreApplication::applicationFilePath();
    if (!writeFile(scansJpegPath(), manyScansJpeg()))
        return 1;
    std::printf("%-11s %-8s %8s %8s  %s  (median of %d runs)\n", "shape", "product", "ms", "peak MB",
                "outcome", runs);
    for (const Shape& shape : kShapes) {
        for (int product : shape.products) {
            QVector<qint64> times;
            QVector<qint64> peaks;
            QByteArray outcome;
            for (int run = 0; run < runs; ++run) {
                QProcess child;
                child.start(self,
                            {QStringLiteral("--once"), QString::number(product), QLatin1String(shape.name)});
                if (!child.waitForFinished(900000) || child.exitCode() != 0) {
                    std::fprintf(stderr, "%s\nrun of %s %s failed\n",
                                 child.readAllStandardError().constData(), shape.name, kProducts[product]);
                    return 1;
                }
                const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
                times.append(fields.value(0).toLongLong());
                peaks.append(fields.value(1).toLongLong());
                outcome = fields.value(2);
            }
            std::printf("%-11s %-8s %8lld %8lld  %s\n", shape.name, kProducts[product],
                        static_cast<long long>(median(times)), static_cast<long long>(median(peaks)),
                        outcome.constData());
            std::fflush(stdout);
        }
    }
    QFile::remove(scansJpegPath());
    return 0;
}
