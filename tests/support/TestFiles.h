#pragma once
// Small file helpers the tests share: write a fixture (making its folder),
// read a file back whole (empty when it cannot be read), start from an empty
// working tree.

#include <QByteArray>
#include <QString>

void writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

// An empty ./tmp with the five folders a product page opens with; false when
// they cannot be made.
bool freshWorkingTree();
