// libFuzzer target for every product's page readers, as opening a package
// runs them: the first byte picks the product, the second one of the files
// its pages keep in the working tree (menu.xml, layout_config.xml and every
// settings page's files), the rest is that file's content. The file replaces
// its default in a working tree the product's pages saved, and the pages read
// the tree. Any content must leave the program alive and bounded.
//
// With VC_FUZZ_WRITE_SEEDS=<folder> it writes a seed corpus instead and
// exits: every file of every product's default tree, and each fixture file
// named in VC_FUZZ_FIXTURES (one path per line) in the place of every file
// with the same root element.

#include "AppGlobals.h"
#include "FolderOps.h"
#include "FuzzSupport.h"
#include "InnerWidget.h"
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
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QXmlStreamReader>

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

// One product's page, built and saved once, with the tree it saved.
struct Page
{
    std::unique_ptr<InnerWidget> widget;
    QString defaults; // a copy of the saved working tree
    QStringList files; // its files, relative to it, sorted
};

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
    for (size_t p = 0; p < products().size(); ++p)
        files += page(p).files.size();
    fprintf(stderr, "fuzz_pages: %d files of %d products\n", files, int(products().size()));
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
    const QString name = own.files.at(data[1] % own.files.size());
    currentCustName = QString::fromLatin1(products()[index].custName);
    removeDir(tmpDir);
    copyFolder(own.defaults, tmpDir);
    FuzzSupport::writeFile(tmpDir + QLatin1Char('/') + name,
                           QByteArray(reinterpret_cast<const char*>(data + 2), int(size - 2)));
    own.widget->openAll();
    // What the reading posted (deferred deletions, queued signals) runs now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
