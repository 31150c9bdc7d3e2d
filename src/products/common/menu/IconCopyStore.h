#pragma once
// The pictures a menu editor copies into the package's icon folder, keyed by
// the picture the user chose. A source gets one copy for the run of the
// program: under its own file name, or a free variant of it when another
// picture has that name; the copy is made again when the source changed or
// the copy was replaced (an opened package brings its own files), and is
// scaled once, when it is made. Pictures already in the icon folder are
// named, never copied; only regular files are copied. Removal after a save
// touches only this store's own copies.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

class IconCopyStore
{
public:
    explicit IconCopyStore(QString folder);

    // Copies are scaled to exactly this size (aspect ratio ignored); an
    // invalid size (the default) keeps them as they are.
    void setScaleSize(const QSize& size) { m_scale = size; }

    // The name under which the picture at source lies in the icon folder,
    // copying it there when needed. A null string when source is neither a
    // picture already in the folder nor a regular file that could be copied.
    QString ship(const QString& source);

    // Removes this store's copies whose names are not in namesInUse (copies
    // still as this store left them only) and forgets them.
    void keepOnly(const QStringList& namesInUse);

    QString folder() const { return m_folder; }

    // The name of the file at path when it lies in folder (through any
    // link), else a null string.
    static QString nameInFolder(const QString& folder, const QString& path);
    // Removes every file of folder whose name is not in named. The icon
    // folder holds the menu's pictures only: one no entry names would ship
    // in every later package, whether this run copied it or an opened
    // package brought it.
    static void removeAllBut(const QString& folder, const QSet<QString>& named);

    // The n-th name tried for a picture called name: name itself for 1,
    // then "<base>_<n>.<suffix>".
    static QString variantName(const QString& name, int n);

private:
    struct Stamp
    {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp& o) const { return size == o.size && modified == o.modified; }
    };
    struct Copy
    {
        QString name;
        Stamp source; // the source when it was copied
        Stamp copy;   // the copy as this store left it
    };

    static Stamp stampOf(const QString& path);
    bool isOwnCopy(const Copy& copy) const;
    QString freeName(const QString& name) const;
    bool makeCopy(const QString& source, const QString& name);

    QString m_folder;
    QSize m_scale;
    QHash<QString, Copy> m_copies; // by the source's canonical path
};
