// libFuzzer target for every product's page readers, as opening a package
// runs them: the first byte picks the product, the second one of the files
// its pages keep in the working tree (menu.xml, layout_config.xml and every
// settings page's files), the rest is that file's content. The file replaces
// its default in a working tree the product's pages saved, and the pages read
// the tree. Any content must leave the program alive and bounded.
//
// The pages are built once per process, and each product's tree is laid
// once; which of a product's pages open which file is seen once, as they
// read the saved tree. An input is read by the pages that open its file, and
// they read the saved file again before an input for another file, so that
// every input meets the other pages as the saved tree leaves them. The whole
// tree is laid again only when a reading changed more than the file.
//
// With VC_FUZZ_WRITE_SEEDS=<folder> it writes a seed corpus instead and
// exits: every file of every product's default tree, and each fixture file
// named in VC_FUZZ_FIXTURES (one path per line) in the place of every file
// with the same root element.

#include "AppGlobals.h"
#include "FolderOps.h"
#include "FuzzSupport.h"
#include "InnerWidget.h"
#include "OutsidePicture.h"
#include "SafeName.h"
#include "Setting.h"
#include "UserPrompt.h"
#include "WidgetAskel.h"
#include "WidgetCorvad.h"
#include "WidgetDelmor.h"
#include "WidgetEsquin.h"
#include "WidgetFenzic.h"
#include "WidgetGorvid.h"
#include "WidgetHalvic.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Every question is declined and every file dialog cancelled.
class DecliningPrompt : public UserPrompt
{
public:
    void information(QWidget*, const QString&, const QString&) override {}
    void warning(QWidget*, const QString&, const QString&) override {}
    void critical(QWidget*, const QString&, const QString&) override {}
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton,
                                         const QMap<QMessageBox::StandardButton, QString>&,
                                         QMessageBox::Icon) override
    {
        return QMessageBox::Cancel;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return QString(); }
};

struct Product
{
    const char* custName;
    std::function<InnerWidget*()> make;
};

const std::vector<Product>& products()
{
    static const std::vector<Product> all = {
        {"halviccust", [] { return new WidgetHalvic(nullptr, Qt::WindowFlags()); }},
        {"gorvidcust", [] { return new WidgetGorvid(nullptr, Qt::WindowFlags()); }},
        {"esquincust", [] { return new WidgetEsquin(nullptr, Qt::WindowFlags()); }},
        {"fenziccust", [] { return new WidgetFenzic(nullptr, Qt::WindowFlags()); }},
        {"delmorcust", [] { return new WidgetDelmor(nullptr, Qt::WindowFlags()); }},
        {"brenitv2cust", [] { return new WidgetCorvad(nullptr, Qt::WindowFlags()); }},
        {"askelcust", [] { return new WidgetAskel(nullptr, Qt::WindowFlags()); }},
    };
    return all;
}

// Every entry of a tree: a file's size and when it last changed (-1 for a
// folder, which changes as files come and go inside it).
using Listing = QMap<QString, QPair<qint64, qint64>>;

Listing listing(const QString& root)
{
    Listing out;
    const QDir top(QDir(root).absolutePath());
    QDirIterator it(top.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        out.insert(top.relativeFilePath(info.absoluteFilePath()),
                   info.isDir() ? qMakePair(qint64(-1), qint64(-1))
                                : qMakePair(info.size(), info.lastModified().toMSecsSinceEpoch()));
    }
    return out;
}

// One product's page, built and saved once, with the tree it saved.
struct Page
{
    std::unique_ptr<InnerWidget> widget;
    QString defaults; // a copy of the saved working tree
    QStringList files; // its files, relative to it, sorted
    QList<QByteArray> contents;              // each file's bytes, in the order of files
    QHash<QString, QList<Setting*>> readers; // of each file, in page order
    int unread = 0;                          // files of the tree left out of files: no page opens them
    QString parked;                          // where the product's tree waits while another's is in ./tmp
    Listing laid;                            // the product's tree as last laid
};

// The product whose tree ./tmp holds (-1: none).
int g_inTree = -1;

// The pages that read the last input, with its file (saved again since):
// they hold what the input gave them.
struct Unreset
{
    Page* page = nullptr;
    QString name;
} g_unreset;

// Files of ./tmp opened while it lives, by relative path: an inotify watch
// on every folder of the tree.
class OpenedFiles
{
public:
    OpenedFiles() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        QStringList folders{QString()};
        QDirIterator it(tmpDir, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << QDir(tmpDir).relativeFilePath(it.next()) + QLatin1Char('/');
        for (const QString& folder : qAsConst(folders)) {
            const int wd = inotify_add_watch(
                m_fd, QFile::encodeName(tmpDir + QLatin1Char('/') + folder).constData(), IN_OPEN);
            if (wd >= 0)
                m_folders.insert(wd, folder);
        }
    }
    ~OpenedFiles() { close(m_fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    // The files opened since the last call.
    QSet<QString> take()
    {
        QSet<QString> names;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got = read(m_fd, buffer, sizeof buffer); got > 0;
             got = read(m_fd, buffer, sizeof buffer)) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names.insert(m_folders.value(event->wd) + QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
    QHash<int, QString> m_folders;
};

Page& page(size_t index);

// Lays the product's saved tree into ./tmp: the tree it left there when that
// still lies as it was laid (unless fresh), else a fresh copy. The tree of
// the product before it is parked.
void layTree(Page& own, size_t index, bool fresh)
{
    if (g_inTree == int(index) && !fresh)
        return;
    if (g_inTree >= 0 && g_inTree != int(index)) {
        Page& before = page(size_t(g_inTree));
        removeDir(before.parked);
        if (!QDir().rename(tmpDir, before.parked))
            removeDir(tmpDir);
    }
    g_inTree = -1;
    if (fresh || !QDir().rename(own.parked, tmpDir) || listing(tmpDir) != own.laid) {
        removeDir(tmpDir);
        removeDir(own.parked);
        copyFolder(own.defaults, tmpDir);
        own.laid = listing(tmpDir);
    }
    g_inTree = int(index);
}

// The pages that read the file read the working tree, as an Open starts
// them, but for the pictures decoded: an Open drops them first, while here
// the saved trees' pictures and the program's own icons, the same each
// time, stay decoded for a number of readings, before what inputs name could
// use up the budget of an Open.
void readPages(Page& own, const QString& name)
{
    static int readings = 0;
    if (readings++ % 256 == 0)
        OutsidePictures::beginOpen();
    clearFileNameClaims();
    for (Setting* s : own.readers.value(name)) {
        s->startFromDefaults();
        s->readFormerConfigFile();
    }
    // What the reading posted (deferred deletions, queued signals) runs now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Page& page(size_t index)
{
    // Kept to the end: widgets destroyed after Qt's own globals at exit crash.
    static auto* pages = new std::vector<std::unique_ptr<Page>>(products().size());
    std::unique_ptr<Page>& slot = (*pages)[index];
    if (slot)
        return *slot;
    slot = std::make_unique<Page>();
    const Product& product = products()[index];
    currentCustName = QString::fromLatin1(product.custName);
    g_inTree = -1;
    removeDir(tmpDir);
    for (const char* sub : {"", "/wallpaper", "/icon", "/webfile", "/apk", "/input_method"})
        QDir().mkpath(tmpDir + QLatin1String(sub));
    slot->widget.reset(product.make());
    slot->widget->init();
    slot->widget->saveAll();
    slot->defaults = QDir::current().absoluteFilePath(QStringLiteral("defaults/") + product.custName);
    removeDir(slot->defaults);
    QDir().mkpath(slot->defaults);
    copyDir(tmpDir, slot->defaults);
    QDirIterator it(slot->defaults, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        slot->files << QDir(slot->defaults).relativeFilePath(it.next());
    slot->files.sort();
    for (const QString& name : qAsConst(slot->files)) {
        QFile file(slot->defaults + QLatin1Char('/') + name);
        slot->contents << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    slot->parked = QDir::current().absoluteFilePath(QStringLiteral("parked/") + product.custName);
    QDir().mkpath(QStringLiteral("parked"));

    // Which pages open which file, each page reading the saved tree alone
    // with nothing decoded before it.
    layTree(*slot, index, true);
    {
        OpenedFiles opened;
        for (Setting* s : qAsConst(slot->widget->settings)) {
            if (!s)
                continue;
            OutsidePictures::beginOpen();
            clearFileNameClaims();
            opened.take();
            s->startFromDefaults();
            s->readFormerConfigFile();
            QCoreApplication::sendPostedEvents();
            const QSet<QString> names = opened.take();
            for (const QString& name : names)
                slot->readers[name] << s;
        }
    }
    layTree(*slot, index, true);
    // A file that no page opens as it reads the tree (a picture shown only
    // once its page is) takes no input.
    for (int f = slot->files.size() - 1; f >= 0; --f) {
        if (!slot->readers.contains(slot->files.at(f))) {
            slot->files.removeAt(f);
            slot->contents.removeAt(f);
            ++slot->unread;
        }
    }
    return *slot;
}

QString rootElement(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return QString();
}

void writeSeed(const QString& folder, size_t product, int file, const QByteArray& content)
{
    QByteArray seed;
    seed.append(char(product));
    seed.append(char(file));
    seed.append(content);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
    if (!FuzzSupport::writeFile(folder + QLatin1Char('/') + name, seed))
        fprintf(stderr, "fuzz_pages: cannot write a seed into %s\n", qPrintable(folder));
}

void writeSeeds(const QString& folder)
{
    QList<QByteArray> fixtures;
    QFile list(QString::fromLocal8Bit(qgetenv("VC_FUZZ_FIXTURES")));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& line : list.readAll().split('\n')) {
            QFile fixture(QString::fromLocal8Bit(line.trimmed()));
            if (!line.trimmed().isEmpty() && fixture.open(QIODevice::ReadOnly))
                fixtures << fixture.readAll();
        }
    }
    for (size_t p = 0; p < products().size(); ++p) {
        Page& own = page(p);
        for (int f = 0; f < own.files.size(); ++f) {
            QFile file(own.defaults + QLatin1Char('/') + own.files.at(f));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            writeSeed(folder, p, f, content);
            const QString root = rootElement(content);
            if (root.isEmpty())
                continue;
            for (const QByteArray& fixture : qAsConst(fixtures)) {
                if (rootElement(fixture) == root)
                    writeSeed(folder, p, f, fixture);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString seeds = QString::fromLocal8Bit(qgetenv("VC_FUZZ_WRITE_SEEDS"));
    const QString seedFolder = seeds.isEmpty() ? QString() : QDir(seeds).absolutePath();
    FuzzSupport::start();
    static DecliningPrompt prompt;
    UserPrompt::setInstance(&prompt);
    // Built before the first input, so that what Qt caches for good while a
    // page is made is not taken for a leak of that input.
    int files = 0;
    int unread = 0;
    for (size_t p = 0; p < products().size(); ++p) {
        const Page& own = page(p);
        files += own.files.size();
        unread += own.unread;
    }
    fprintf(stderr, "fuzz_pages: %d files of %d products (%d more that no page reads at an Open)\n", files,
            int(products().size()), unread);
    if (files == 0)
        std::abort();
    if (!seedFolder.isEmpty()) {
        QDir().mkpath(seedFolder);
        writeSeeds(seedFolder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t index = data[0] % products().size();
    Page& own = page(index);
    if (own.files.isEmpty())
        return 0;
    const int file = data[1] % own.files.size();
    const QString name = own.files.at(file);
    currentCustName = QString::fromLatin1(products()[index].custName);
    // The pages that read the last input read the saved file again, unless
    // this input is for them too (libFuzzer mutates one input several times
    // in a row): they then read it as a second package opened.
    if (g_unreset.page && (g_unreset.page != &own || g_unreset.name != name))
        readPages(*g_unreset.page, g_unreset.name);
    g_unreset = {};
    layTree(own, index, false);
    const QString path = tmpDir + QLatin1Char('/') + name;
    FuzzSupport::writeFile(path, QByteArray(reinterpret_cast<const char*>(data + 2), int(size - 2)));
    readPages(own, name);
    FuzzSupport::writeFile(path, own.contents.at(file));
    g_unreset = {&own, name};
    // A reading that changed more than the file has the tree laid afresh.
    Listing now = listing(tmpDir);
    const QPair<qint64, qint64> rewritten = now.value(name);
    now[name].second = own.laid.value(name).second;
    if (now == own.laid) {
        own.laid[name] = rewritten;
    } else {
        g_inTree = -1;
    }
    return 0;
}
