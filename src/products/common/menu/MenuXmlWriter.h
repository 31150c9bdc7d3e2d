#pragma once
// Writes a launcher menu tree as menu.xml: one element per row in tree order,
// folders nested, with the attributes of the product's menu format. Copies
// every icon a row uses into the working tree's icon folder (under a name of
// its own when another picture has its name) and records which APK and icon
// files the written rows use, for the editor's housekeeping. A row whose
// icon is no picture that can ship (missing, or refused by the picture
// judge) stops the file: the package would lack what it names.

#include "RefusedPictures.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

class QIODevice;
class QTreeWidgetItem;
class QXmlStreamWriter;
struct ProductMenuData;

class MenuXmlWriter
{
public:
    MenuXmlWriter(const ProductMenuData& data, unsigned char flags);

    // Where icons are copied; empty (the default) copies nothing.
    void setIconFolder(const QString& folder) { m_iconFolder = folder; }
    // Writes what a product's menu carries after its entries, just before
    // the root closes.
    void setClosingElements(std::function<void(QXmlStreamWriter&)> write) { m_closing = std::move(write); }

    // Writes the rows below root to device; false when the writer failed.
    bool write(QIODevice* device, const QTreeWidgetItem* root);
    // Writes through QSaveFile: the previous file stays whole unless the new
    // one was written completely. Reports "Error: Cannot write file..." on
    // failure, or every entry whose icon stopped it to SaveProblem (then
    // nothing is written or copied).
    bool writeFile(const QString& fileName, const QTreeWidgetItem* root);
    // The rows below root whose icon would be written but cannot ship, in
    // tree order.
    QList<RefusedPicture> refusedPictures(const QTreeWidgetItem* root) const;

    // APK file names (with ".apk") of the further applications written.
    const QSet<QString>& apkInUse() const { return m_apkInUse; }
    // File names of the icons the written rows use.
    const QSet<QString>& iconInUse() const { return m_iconInUse; }
    // File names this write put into the icon folder.
    QStringList iconCopied() const { return m_iconCopied; }

    void writeItem(QXmlStreamWriter& xml, const QTreeWidgetItem* row);
    void writeApplet(QXmlStreamWriter& xml, const QTreeWidgetItem* row);

private:
    // Copies the picture at path into the icon folder under name or, when
    // another picture has that name, under a free one; returns the name used,
    // null when the copy failed.
    QString shipIcon(const QString& path, const QString& name);
    void writeIcon(QXmlStreamWriter& xml, const QTreeWidgetItem* row);
    void writeOptional(QXmlStreamWriter& xml, const QTreeWidgetItem* row, const char* name, int column);
    // What an item and the applet element written ahead of it share: the
    // attributes after "func-name" (the applet leaves out "applet-name") and
    // the child elements. configAllowed false drops "config-file".
    void writeRowBody(QXmlStreamWriter& xml, const QTreeWidgetItem* row, bool withAppletName, bool configAllowed);
    static bool needsAppletElement(const QTreeWidgetItem* row);
    // The path of the picture a row names for its icon attribute; null when
    // the row writes none.
    static QString iconSource(const QTreeWidgetItem* row);
    bool canShip(const QString& path) const;
    void addRefused(const QTreeWidgetItem* holder, QList<RefusedPicture>* refused) const;

    const ProductMenuData& m_data;
    unsigned char m_flags;
    QString m_iconFolder;
    std::function<void(QXmlStreamWriter&)> m_closing;
    QSet<QString> m_apkInUse;
    QSet<QString> m_iconInUse;
    QStringList m_iconCopied;
    QHash<QString, QString> m_shipped; // by icon path (null: the copy failed); thousands of entries share one
    mutable QHash<QString, bool> m_canShip; // by icon path, judged once per writer
    QList<RefusedPicture> m_refused;        // rows whose icon could not be copied
    QSet<const QTreeWidgetItem*> m_refusedRows;
};
