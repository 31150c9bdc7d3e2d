#pragma once
// The small XML files of the settings pages: written through QSaveFile with
// Qt's auto-formatting stream writer (so a failed write leaves the previous
// file and is reported), read whole into a DOM document.

#include <QString>
#include <QStringList>

#include <functional>

class QDomDocument;
class QDomNode;
class QXmlStreamWriter;

namespace PageXml {

using Body = std::function<void(QXmlStreamWriter&)>;

// Writes the XML declaration, then whatever body writes, then ends the
// document. True only when the file is really in place; otherwise the debug
// trace "Can't open file" with the reason, and error (when given) holds it.
bool write(const QString& path, const Body& body, QString* error = nullptr);

enum class ReadStatus
{
    Ok,
    CannotOpen,
    ParseError
};

// Reads path into doc. On failure writes the pages' debug traces ("Can't
// open:" with the quoted path, or "doc.setContent() error!") and leaves doc
// untouched.
ReadStatus read(const QString& path, QDomDocument& doc);

// The text of node when it is an element (all its text, joined), else "".
// The DOM drops a text of blanks alone: where such a text is a name, read it
// with exactTexts.
QString text(const QDomNode& node);

// The texts (as text gives them, blanks alone included) of the elements at
// below, the names of the elements from the document element down as read
// gives them (a prefix is part of a name), in the order the file at path
// holds them. Empty when the file cannot be read.
QStringList exactTexts(const QString& path, const QStringList& below);

} // namespace PageXml
