#pragma once
// The files a launcher menu page writes (menu.xml, settings_config.xml and a
// product's companions): through QSaveFile with Qt's auto-formatting stream
// writer, so that a failed write leaves the previous file whole, and with the
// menu page's error line.

#include <QString>
#include <functional>

class QXmlStreamWriter;

namespace MenuFileWriter {

// Writes the XML declaration, whatever body writes, then ends the document.
// Reports "Error: Cannot write file..." and returns false on any failure.
bool write(const QString& fileName, const std::function<bool(QXmlStreamWriter&)>& body);

} // namespace MenuFileWriter
