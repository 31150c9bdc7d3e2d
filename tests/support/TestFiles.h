#pragma once
// Small file helpers the tests share: write a fixture (making its folder),
// read a file back whole (empty when it cannot be read).

#include <QByteArray>
#include <QString>

void writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);
