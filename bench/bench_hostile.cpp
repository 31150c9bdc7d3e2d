// Times Open and Save of small hostile packages, per product, and the peak
// memory of each run: page files within every size bound whose cost once
// grew faster than they do (an element of 100,000 attributes, attributes
// spread over elements, pictures whose header hides their decoded size, an
// ice list of commas, menus that name one thing thousands of times or hold
// thousands of entries on a level, page files full of instructions, comments
// or empty CDATA), a Save of a working tree larger than an Open unpacks, a
// folder nested 1,900 deep or holding 100,000 files, chosen with a screen
// saver's Browse or lying in the working tree at Save, and a PNG whose
// compressed text inflates a thousandfold as an icon, as wallpapers and as a
// chosen picture. Goal: each opens or is refused within a few seconds and
// under 1 GB; half of a shape costs about half. And packages at the entry
// bound (19,900 empty folders, 19,900 imported applications with their
// icons) opened through the window and saved again, and a folder of 20,000
// pictures browsed to and saved: each step under 10 CPU s of the program's
// own and under 1 GB, the window never without an answer for more than a
// second.
//
//   bench_hostile [runs [shape...]]   run from the build's bench/ folder; the
//                          program's data (config/, language/) is taken from
//                          ../bin; the shapes named, or all of them
#include "AppGlobals.h"
#include "Askel_ScreenDisplayWidget.h"
#include "BenchProduct.h"
#include "BenchRuns.h"
#include "ChosenPicture.h"
#include "FolderOps.h"
#include "LoadingWidget.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QtEndian>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Shape
{
    const char* name;
    QVector<int> products; // the chooser's numbers it applies to
};

const QVector<int> kAll{0, 1, 2, 3, 4, 5, 6};
const QVector<int> kAndroid{0, 1, 2, 3, 4};
const QVector<int> kFolderBrowse{2, 3, 4, 5, 6}; // the products whose screen saver takes a folder
const Shape kShapes[] = {
    {"root-50k", kAll},             // menu root of 50,000 attributes (300 KB)
    {"root-100k", kAll},            // menu root of 100,000 attributes (600 KB)
    {"spread-16M", kAll},           // 16 MiB of attributes, 256 to an element
    {"gif-icons", kAndroid},        // four menu icons, each a one-pixel GIF on a 16383 x 16383 canvas
    {"jpeg-scans", kAndroid},       // a menu icon: a 4096 x 4096 progressive JPEG of 20,000 scans
    {"ice-16M", {0, 1, 2, 3}},      // an ice list of 16 MiB of commas
    {"same-tree", {5, 6}},          // submenus ten wide and five deep, all of one name (111,110 elements)
    {"wide-levels", {6}},           // 20,000 links at the top and 20,000 in one submenu
    {"same-items", kAndroid},       // 20,000 links at the top, then 50,000 items of one unknown name
    {"save-420M", kAll},            // Save of a working tree holding two 200 MB files
    {"pi-pages", kAll},             // every page file filled to 16 MiB with <?a?>
    {"comment-pages", kAll},        // the same with <!---->
    {"cdata-pages", kAll},          // the same with empty CDATA sections
    {"browse-deep", kFolderBrowse}, // Browse of a folder nested 1,900 deep
    {"browse-100k", kFolderBrowse}, // Browse of a folder of 100,000 empty files
    {"save-deep", kAll},            // Save of a working tree holding a folder nested 1,900 deep
    {"save-100k", kAll},            // Save of a working tree holding a folder of 100,000 empty files
    // A PNG whose 150 compressed text chunks inflate to 7 MiB each (1 MB):
    {"png-text-icon", kAndroid},             // as a menu icon
    {"png-text-wallpaper", {0, 2, 3, 4, 5}}, // as every wallpaper, the tab shown
    {"png-text-chosen", {0}},                // chosen as a picture
    // Open of a package at the entry bound, then a Save of it: CPU seconds
    // of the program's own, and the longest the window went unanswered.
    {"folders-19900", kAll},        // 19,900 empty folders
    {"imports-19900", kAndroid},    // 19,900 imported applications, each with its icon
    {"chosen-20000", kFolderBrowse}, // Browse of a folder of 20,000 pictures, then Save
};

constexpr int kDeepFolders = 1900;
constexpr int kManyFiles = 100000;
constexpr int kBoundShape = 19900;
constexpr int kChosenPictures = 20000;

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

// The chosen folders, made once by the parent.
QString deepFolderPath()
{
    return QDir::tempPath() + QStringLiteral("/bench_hostile_deep");
}
QString manyFolderPath()
{
    return QDir::tempPath() + QStringLiteral("/bench_hostile_many");
}

// folder with kDeepFolders nested folders and a small file at the bottom,
// made one level at a time: the whole path is longer than a path may be.
bool makeDeepFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; fd >= 0 && i < kDeepFolders; ++i) {
        const int next = ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY) : -1;
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "p.png", O_WRONLY | O_CREAT, 0644);
    ::close(fd);
    return file >= 0 && ::close(file) == 0;
}

// The chosen folder of kChosenPictures small pictures, made once by the parent.
QString picturesFolderPath()
{
    return QDir::tempPath() + QStringLiteral("/bench_hostile_pictures");
}

QByteArray smallPng(int seed)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(0xff000000u | quint32(seed * 2654435761u))));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return buffer.data();
}

bool makePictures(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < kChosenPictures; ++i) {
        QFile file(folder + QStringLiteral("/%1.png").arg(i));
        const QByteArray png = smallPng(i);
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            return false;
    }
    return true;
}

// How many entries a shape at the bound may add to the working tree: as many
// as it names, within what an Open takes beside what the tree holds.
int roomFor(int wanted)
{
    int held = 0;
    QDirIterator it(tmpDir, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++held;
    }
    return qMin(wanted, 20000 - held - 10);
}

bool makeManyFiles(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < kManyFiles; ++i) {
        QFile file(folder + QStringLiteral("/%1.png").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// Answers the folder dialog with one folder and counts the boxes shown.
class FolderPrompt : public SilentPrompt
{
public:
    explicit FolderPrompt(const QString& folder) : m_folder(folder) {}
    int boxes = 0;
    void warning(QWidget*, const QString&, const QString&) override { ++boxes; }
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString&,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton defaultButton,
                                         const QMap<QMessageBox::StandardButton, QString>&,
                                         QMessageBox::Icon) override
    {
        ++boxes;
        return defaultButton;
    }
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return m_folder; }

private:
    QString m_folder;
};

// Browses to folder on the page's screen saver as a user does: "refused"
// when a box said why and the folder field stayed as it was.
QString browseFolder(InnerWidget* page, const QString& folder, QElapsedTimer& timer)
{
    QComboBox* source = nullptr;
    int index = 0;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    if (auto* shared = page->findChild<ScreensaverPage*>()) {
        source = shared->findChild<QComboBox*>(QStringLiteral("screensaverComboBox"));
        index = 1;
        button = shared->findChild<QPushButton*>(QStringLiteral("browseButton"));
        field = shared->findChild<QLineEdit*>(QStringLiteral("localPicturesLineEdit"));
    } else if (auto* corvad = page->findChild<ScreensaverWidget*>()) {
        source = corvad->screenSaverComboBox;
        index = 3;
        button = corvad->browseButton;
        field = corvad->folderLineEdit;
    } else if (auto* askel = page->findChild<Askel_ScreenDisplayWidget*>()) {
        source = askel->screenSaverComboBox;
        index = Askel_ScreenDisplayWidget::CustomizedFolder;
        button = askel->pictureFolderPushButton;
        field = askel->pictureFolderLineEdit;
    }
    if (!button)
        return QStringLiteral("no-browse");
    source->setCurrentIndex(index);
    FolderPrompt prompt(folder);
    UserPrompt::setInstance(&prompt);
    timer.start();
    button->click();
    const bool refused = prompt.boxes > 0 && field->text() != folder;
    UserPrompt::setInstance(nullptr);
    return refused ? QStringLiteral("refused") : QStringLiteral("taken");
}

quint32 pngSum(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray sum(4, '\0');
    qToBigEndian(pngSum(type + data), sum.data());
    return length + type + data + sum;
}

// A 64 x 64 PNG carrying 150 compressed text chunks of 7 MiB of text each.
QByteArray textHeavyPng()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    const QByteArray png = buffer.data();
    const QByteArray text = pngChunk("zTXt", QByteArray("Comment\0\0", 9) +
                                                 qCompress(QByteArray(7 * 1024 * 1024, 'x'), 9).mid(4));
    return png.left(33) + text.repeated(150) + png.mid(33);
}

QString textPngPath()
{
    return QDir::tempPath() + QStringLiteral("/bench_hostile_text.png");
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

// Submenus wide to a level and depth levels deep, all of one name.
QByteArray sameNameTree(int wide, int depth)
{
    if (depth == 0)
        return QByteArray();
    return ("<submenu func-name=\"same\">" + sameNameTree(wide, depth - 1) + "</submenu>").repeated(wide);
}

QByteArray links(int count, const char* prefix)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "<link display-name=\"" + QByteArray(prefix) + QByteArray::number(i) + "\"/>\n";
    return out;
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
    if (shape == QLatin1String("same-tree"))
        return writeFile(menu, "<menu>" + sameNameTree(10, 5) + "</menu>\n");
    if (shape == QLatin1String("wide-levels"))
        return writeFile(menu, "<menu>\n" + links(20000, "Top") + "<submenu func-name=\"wide\">\n" +
                                   links(20000, "Inner") + "</submenu>\n</menu>\n");
    if (shape == QLatin1String("same-items"))
        return writeFile(menu, "<menu>\n" + links(20000, "Link") +
                                   QByteArray("<item func-name=\"nosuch\"/>\n").repeated(50000) +
                                   "</menu>\n");
    if (shape == QLatin1String("png-text-icon"))
        return QDir().mkpath(tmpDir + QStringLiteral("/icon")) &&
               QFile::copy(textPngPath(), tmpDir + QStringLiteral("/icon/text.png")) &&
               writeFile(menu, menuWithIcons({QStringLiteral("text.png")}));
    if (shape == QLatin1String("png-text-wallpaper")) {
        const QDir wallpapers(tmpDir + QStringLiteral("/wallpaper"));
        const QStringList names = wallpapers.entryList(QDir::Files);
        for (const QString& name : names) {
            if (!QFile::remove(wallpapers.filePath(name)) ||
                !QFile::copy(textPngPath(), wallpapers.filePath(name)))
                return false;
        }
        return !names.isEmpty();
    }
    if (shape == QLatin1String("png-text-chosen"))
        return true;
    if (shape == QLatin1String("ice-16M"))
        return writeFile(tmpDir + QStringLiteral("/ice"), QByteArray(16 * 1024 * 1024, ','));
    if (shape == QLatin1String("save-deep"))
        return makeDeepFolder(tmpDir + QStringLiteral("/webfile/deep"));
    if (shape == QLatin1String("save-100k"))
        return makeManyFiles(tmpDir + QStringLiteral("/webfile/many"));
    if (shape.startsWith(QLatin1String("browse")) || shape.startsWith(QLatin1String("chosen")))
        return true;
    if (shape == QLatin1String("folders-19900")) {
        const int count = roomFor(kBoundShape);
        for (int i = 0; i < count; ++i) {
            if (!QDir().mkpath(tmpDir + QStringLiteral("/webfile/f%1").arg(i)))
                return false;
        }
        return true;
    }
    if (shape == QLatin1String("imports-19900")) {
        const int count = roomFor(kBoundShape);
        QByteArray entries = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>\n";
        for (int i = 0; i < count; ++i) {
            const QByteArray n = QByteArray::number(i);
            entries += "  <thirdApp func-name=\"app" + n + "\" packageName=\"p.app" + n + "\" className=\"p.app" + n +
                    ".Main\" hide=\"0\" icon=\"icon/app" + n + ".png\" display-name=\"App " + n + "\" boot=\"0\"/>\n";
            if (!writeFile(tmpDir + QStringLiteral("/icon/app%1.png").arg(i), smallPng(i)))
                return false;
        }
        return writeFile(menu, entries + "</menu>\n");
    }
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

// The longest the window's thread went without turning to its events while
// no busy overlay stood over the page, while it watches: a timer that should
// fire every 10 ms notes the gaps, and the overlay's showing and hiding,
// seen as they happen, the part of each gap it covered.
class FreezeWatch : public QObject
{
public:
    FreezeWatch()
    {
        m_clock.start();
        qApp->installEventFilter(this);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    ~FreezeWatch() override { qApp->removeEventFilter(this); }
    qint64 longest()
    {
        tick();
        return m_longest;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            qobject_cast<LoadingWidget*>(watched)) {
            const qint64 now = m_clock.elapsed();
            if (event->type() == QEvent::Show && m_shownSince < 0) {
                m_shownSince = now;
            } else if (event->type() == QEvent::Hide && m_shownSince >= 0) {
                m_covered += now - qMax(m_shownSince, m_lastTick);
                m_shownSince = -1;
            }
        }
        return false;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        if (m_shownSince >= 0)
            m_covered += now - qMax(m_shownSince, m_lastTick);
        m_longest = qMax(m_longest, now - m_lastTick - m_covered);
        m_lastTick = now;
        m_covered = 0;
    }
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastTick = 0;
    qint64 m_shownSince = -1; // when the overlay was last shown, while it is
    qint64 m_covered = 0;     // of the time since the last tick
    qint64 m_longest = 0;
};

// The process's own CPU time in milliseconds, its threads together; the
// archiver it starts is not counted.
qint64 cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Answers File > Open with one file.
class OpenPrompt : public SilentPrompt
{
public:
    explicit OpenPrompt(const QString& file) : m_file(file) {}
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return m_file; }

private:
    QString m_file;
};

// A step of a shape at the bound: wall and CPU milliseconds and the longest
// the window went unanswered without the busy overlay, as "wall cpu freeze".
QByteArray measured(const std::function<void()>& step)
{
    FreezeWatch watch;
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = cpuMs();
    step();
    QApplication::processEvents();
    return QByteArray::number(wall.elapsed()) + ' ' + QByteArray::number(cpuMs() - cpu) + ' ' +
           QByteArray::number(watch.longest());
}

// A shape at the bound in a fresh process: the package it makes opened
// through the window and saved again (or the folder browsed to and the page
// saved). Prints the two steps' "wall cpu freeze", the peak memory in MB and
// what came of each.
int runBound(MainWindow& window, InnerWidget* page, const QString& shape)
{
    QByteArray first;
    QString firstOutcome;
    if (shape == QLatin1String("chosen-20000")) {
        QElapsedTimer unused;
        first = measured([&] { firstOutcome = browseFolder(page, picturesFolderPath(), unused); });
        UserPrompt::setInstance(nullptr);
    } else {
        // The pages take in what the shape laid down, as an Open has them
        // do, and a package of it is written.
        if (!page->readAllPages().isEmpty() || !window.save())
            return 1;
        const QString package = QDir::current().absoluteFilePath(currentCustName);
        OpenPrompt prompt(package);
        UserPrompt::setInstance(&prompt);
        first = measured([&] {
            window.openFile();
            firstOutcome = QStringLiteral("opened");
        });
        UserPrompt::setInstance(nullptr);
    }
    SilentPrompt silent;
    UserPrompt::setInstance(&silent);
    bool saved = false;
    const QByteArray second = measured([&] { saved = window.save(); });
    std::printf("%s %s %lld %s %s\n", first.constData(), second.constData(), static_cast<long long>(peakMiB()),
                qPrintable(firstOutcome), saved ? "saved" : "refused");
    std::fflush(stdout);
    UserPrompt::setInstance(nullptr);
    removeDir(tmpDir);
    QFile::remove(currentCustName);
    return 0;
}

bool isBoundShape(const QString& shape)
{
    return shape == QLatin1String("folders-19900") || shape == QLatin1String("imports-19900") ||
           shape == QLatin1String("chosen-20000");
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
    if (isBoundShape(shape))
        return runBound(window, page, shape);
    const bool saving = shape.startsWith(QLatin1String("save"));
    QElapsedTimer timer;
    timer.start();
    QString outcome;
    if (shape == QLatin1String("browse-deep")) {
        outcome = browseFolder(page, deepFolderPath(), timer);
    } else if (shape == QLatin1String("browse-100k")) {
        outcome = browseFolder(page, manyFolderPath(), timer);
    } else if (saving) {
        outcome = window.save() ? QStringLiteral("saved") : QStringLiteral("refused");
    } else if (shape == QLatin1String("png-text-chosen")) {
        // What every Choose and Browse asks before it takes a picture.
        outcome =
            ChosenPicture::judge(textPngPath()).ok() ? QStringLiteral("taken") : QStringLiteral("refused");
    } else {
        // The wallpapers are decoded once their tab shows.
        if (shape == QLatin1String("png-text-wallpaper")) {
            for (int i = 0; i < page->tabWidget->count(); ++i) {
                if (page->tabWidget->tabText(i) == QLatin1String("Screen Setting"))
                    page->tabWidget->setCurrentIndex(i);
            }
        }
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
    removeDir(tmpDir);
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
    QStringList chosen;
    for (int i = 2; i < argc; ++i)
        chosen << QString::fromLocal8Bit(argv[i]);
    const auto wanted = [&chosen](const char* shape) {
        return chosen.isEmpty() || chosen.contains(QLatin1String(shape));
    };
    const QString self = QCoreApplication::applicationFilePath();
    removeDir(deepFolderPath());
    removeDir(manyFolderPath());
    removeDir(picturesFolderPath());
    if (!writeFile(scansJpegPath(), manyScansJpeg()) || !writeFile(textPngPath(), textHeavyPng()) ||
        !makeDeepFolder(deepFolderPath()) || !makeManyFiles(manyFolderPath()) ||
        (wanted("chosen-20000") && !makePictures(picturesFolderPath())))
        return 1;
    std::printf("%-18s %-8s %8s %8s  %s  (median of %d runs)\n", "shape", "product", "ms", "peak MB",
                "outcome", runs);
    std::printf("%-18s %-8s %s  (median of %d runs; ms: wall, own CPU, longest freeze of the window)\n",
                "shape at the bound", "product", "open or browse | save | peak MB | outcome", runs);
    for (const Shape& shape : kShapes) {
        if (!wanted(shape.name))
            continue;
        const bool bound = isBoundShape(QLatin1String(shape.name));
        for (int product : shape.products) {
            QVector<QVector<qint64>> numbers(bound ? 7 : 2);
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
                for (int i = 0; i < numbers.size(); ++i)
                    numbers[i].append(fields.value(i).toLongLong());
                outcome = fields.mid(numbers.size()).join(' ');
            }
            if (bound) {
                std::printf("%-18s %-8s %6lld %6lld %6lld | %6lld %6lld %6lld | %5lld | %s\n", shape.name,
                            kProducts[product], static_cast<long long>(median(numbers[0])),
                            static_cast<long long>(median(numbers[1])), static_cast<long long>(median(numbers[2])),
                            static_cast<long long>(median(numbers[3])), static_cast<long long>(median(numbers[4])),
                            static_cast<long long>(median(numbers[5])), static_cast<long long>(median(numbers[6])),
                            outcome.constData());
            } else {
                std::printf("%-18s %-8s %8lld %8lld  %s\n", shape.name, kProducts[product],
                            static_cast<long long>(median(numbers[0])), static_cast<long long>(median(numbers[1])),
                            outcome.constData());
            }
            std::fflush(stdout);
        }
    }
    QFile::remove(scansJpegPath());
    QFile::remove(textPngPath());
    removeDir(deepFolderPath());
    removeDir(manyFolderPath());
    removeDir(picturesFolderPath());
    return 0;
}
