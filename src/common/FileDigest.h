#pragma once
// The length and MD5 of a file's bytes, taken as they were written or
// copied: what a later check of the same file compares against.

#include <QByteArray>
#include <QtGlobal>

struct FileDigest
{
    qint64 size = -1;
    QByteArray md5;
    bool ok() const { return size >= 0; }
    bool operator==(const FileDigest& other) const { return size == other.size && md5 == other.md5; }
    bool operator!=(const FileDigest& other) const { return !(*this == other); }
};
