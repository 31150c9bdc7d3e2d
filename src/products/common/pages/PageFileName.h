#pragma once
// Page file names that an opened package gives (the product module's former
// file-name strings): adopted only when they are a bare file name, so that no
// package can make a page write outside the working tree.

#include <QString>

// When former is not empty: empties it and, when it is a safe bare file name
// that no other page's file has, sets filePath to tmpDir + "/" + that name;
// any other name leaves filePath as it was and is reported on standard error.
// True when filePath changed.
bool adoptFormerFileName(QString& former, QString& filePath);

// The one rule for every name an opened package gives a page file or one of
// a page's copies in the working tree: named when it is a bare name of
// nothing yet or of a regular readable file (isUsableFileName), is no other
// page's standard file, and no other owner claimed it while this package is
// read; otherwise standard (empty for a copy), reported on standard error.
// owner is who claims the name; standard when empty.
QString pageFileName(const QString& named, const QString& standard, const QString& owner = QString());
