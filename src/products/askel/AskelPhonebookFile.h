#pragma once
// phonebook_config.xml of the Askel package: five flat values under the root
// "phonebook-config" (any root is read). Reading lays the file over the
// values given: what the file lacks, or gives in a form the rule ignores,
// stays as it was.

#include "PageXml.h"

#include <QString>

struct AskelPhonebookValues
{
    int downloadMode = 2; // 0 off, 1 TFTP, 2 HTTP
    QString downloadUrl;
    bool replaceDuplicates = false;               // rm-redup
    bool clearOld = false;                        // clear-old
    QString updateInterval = QStringLiteral("0"); // minutes, as the field holds it
};

namespace AskelPhonebookFile {

// True only when the file is in place (through QSaveFile).
bool write(const QString& path, const AskelPhonebookValues& values);
PageXml::ReadStatus read(const QString& path, AskelPhonebookValues& values);

} // namespace AskelPhonebookFile
