#pragma once
// Archives built byte by byte, so that tests can hand the archiver what the
// program would never write: names that are not UTF-8, links, special files,
// sizes that lie. Zip entries are stored uncompressed with Unix attributes;
// tar entries use the ustar header.

#include <QByteArray>
#include <QList>

struct CraftedEntry
{
    enum Kind
    {
        File,
        Folder,
        SymLink,
        HardLink,
        Fifo
    };

    QByteArray name;
    QByteArray data; // a file's content; a link's target
    Kind kind = File;
    qint64 statedSize = -1; // zip: the unpacked size the archive claims (-1: the real one)
};

QByteArray craftedZip(const QList<CraftedEntry>& entries);
// Tar names must fit ustar's 100 bytes.
QByteArray craftedTar(const QList<CraftedEntry>& entries);
