#pragma once
// Writes the Corvad menu tree as menu.xml (root "menu", version "2"): the
// ticked entries with their attributes, the hidden settings entry, and for
// each picture a copy in the working tree's icon folder. Two different
// pictures never share a copy; after a write that succeeded, copies that no
// entry names any more are removed. A written entry whose picture cannot
// ship (missing, or refused by the picture judge) stops the write.

#include "RefusedPictures.h"

#include <QByteArray>
#include <QString>

class QTreeWidget;

class CorvadMenuWriter
{
public:
    // True only when the file is in place; otherwise one "Error: Cannot
    // write file" line on standard error, or every picture and entry that
    // stopped it reported to SaveProblem.
    static bool write(const QTreeWidget* tree, const QString& path);
    // The written entries whose picture cannot ship, in tree order.
    static QList<RefusedPicture> refusedPictures(const QTreeWidget* tree);
    // The document write() would write, in memory and touching no file: the
    // pictures are named as they would ship, none is copied or removed.
    static QByteArray copyOf(const QTreeWidget* tree);
};
