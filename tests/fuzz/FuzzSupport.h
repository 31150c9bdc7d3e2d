#pragma once
// What the fuzz targets share: a headless application and a scratch working
// folder of their own, since the program resolves ./tmp and ./config
// relative to the working folder.

#include <QByteArray>
#include <QString>

namespace FuzzSupport {

// Once per process: an offscreen QApplication, quiet Qt messages, and an
// empty working folder (removed at exit) with the shipped config/ in it.
void start();
// Writes bytes to path (folders made); false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes);
// Empties folder (made when missing).
void emptyFolder(const QString& folder);

} // namespace FuzzSupport
