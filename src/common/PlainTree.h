#pragma once
// The check on a tree unpacked from outside before the program adopts it. The
// program itself only ever writes folders and regular files whose names it
// can name; anything else in an unpacked package (a link that pages would
// write through, a hard link, a device or pipe, a name the locale cannot
// decode, a path too long to handle) is refused before it reaches ./tmp.

#include <QString>

// The longest path below the root that is accepted, in bytes.
constexpr int kMaxPlainTreePathBytes = 1024;

// True when everything below root is a folder or a regular file with a single
// link, every name survives QFile::decodeName/encodeName unchanged, and no
// path below root is longer than maxPathBytes. Otherwise false, with the
// offending entry and why in reason. Links are not followed.
bool isPlainTree(const QString& root, QString* reason = nullptr, int maxPathBytes = kMaxPlainTreePathBytes);

// As isPlainTree, and also: every file can be read and every folder listed
// and written by its owner, as the pages and every later save need.
enum class TreeFault
{
    None,
    NotPlain,
    Unreadable
};
TreeFault treeFault(const QString& root, QString* reason = nullptr, int maxPathBytes = kMaxPlainTreePathBytes);
