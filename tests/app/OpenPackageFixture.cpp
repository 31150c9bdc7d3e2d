/*
 * Helpers for tests that open altered packages through the main window. chooseProduct and
 * chooseAndSave drive the chooser and a save. packChanged then copies the working tree at tmpDir
 * into changed/, alters one entry, and packs it behind a CustPackage header as changed.cust, which
 * openCust opens through File > Open. snapshot and differences compare trees, and nestedIn builds
 * deeply nested XML for a changed file.
 */
#include "OpenPackageFixture.h"

#include "AppGlobals.h"
#include "Archiver.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "MainWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TopMenuManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

Snapshot snapshot(const QString& root)
{
    Snapshot out;
    const QDir top(QDir(root).absolutePath());
    QDirIterator it(top.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to root; directories map to "<dir>" and files to the MD5 of their
        // content, so a file x/y.txt gives "x" -> "<dir>" and "x/y.txt" -> its digest.
        out.insert(top.relativeFilePath(path),
                   it.fileInfo().isDir() ? QByteArray("<dir>")
                                         : QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5));
    }
    return out;
}

QString differences(const Snapshot& a, const Snapshot& b)
{
    QStringList keys;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        // A key missing from b reads as an empty value there, which differs from "<dir>" and from
        // any digest, so it is listed here. The second loop adds only keys that b alone has, so
        // each differing key appears once.
        if (b.value(it.key()) != it.value())
            keys << it.key();
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            keys << it.key();
    }
    return keys.join(QStringLiteral(", "));
}

QByteArray nestedIn(const QByteArray& root, const QByteArray& element, int depth)
{
    // For example, nestedIn("r", "e", 2) gives <r><e><a><a></a></a></e></r>, and depth 0 gives
    // <r><e></e></r>.
    return "<" + root + "><" + element + ">" + QByteArray("<a>").repeated(depth) +
           QByteArray("</a>").repeated(depth) + "</" + element + "></" + root + ">";
}

bool chooseProduct(MainWindow* window, int product)
{
    return QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, product)) &&
           window->centralWidget() == window->topMenuManager->innerWidget;
}

bool chooseAndSave(MainWindow* window, int product)
{
    if (!chooseProduct(window, product))
        return false;
    // Removed first so that a file left from an earlier save cannot pass for this one.
    QFile::remove(currentCustName);
    return window->save();
}

bool packChanged(const QString& file, Change change, const QByteArray& content)
{
    removeDir(QStringLiteral("changed"));
    copyFolder(tmpDir, QStringLiteral("changed"));
    const QString path = QStringLiteral("changed/") + file;
    QFile::remove(path);
    removeDir(path);
    if (change == Change::Folder) {
        if (!QDir().mkpath(path))
            return false;
    } else {
        writeFile(path, content);
        // Write permission alone leaves the owner unable to read the file.
        if (change == Change::Unreadable && !QFile::setPermissions(path, QFileDevice::WriteOwner))
            return false;
    }
    // Packed as the program packs, but past its save's checks: a file its
    // owner cannot read is what no save of the program writes.
    const QString zip = QDir::current().absoluteFilePath(QStringLiteral("changed.zip"));
    QFile::remove(zip);
    const QStringList entries =
        QDir(QStringLiteral("changed")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (!packZip(zip, entries, QDir(QStringLiteral("changed")).absolutePath()).ok)
        return false;
    const QByteArray header = CustPackage::headerFor(zip);
    QFile out(QStringLiteral("changed.cust"));
    // An empty header counts as failure; the package is the header followed by the zip's bytes.
    const bool written =
        !header.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(header + readFile(zip)) > 0;
    QFile::remove(zip);
    return written;
}

void openCust(MainWindow* window, ScriptedPrompt* prompt, const QString& file)
{
    prompt->clear();
    prompt->fileNames.enqueue(QDir::current().absoluteFilePath(file));
    window->openFile();
}
