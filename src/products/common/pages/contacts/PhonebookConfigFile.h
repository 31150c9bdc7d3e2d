#pragma once
// phonebook_config.xml of the contacts pages: automatic phonebook download,
// the import and export options, and whether ICE contacts exist.

#include <QString>
#include <optional>

struct PhonebookConfig
{
    int downloadMode = 2; // 1 TFTP, 2 HTTP, 0 neither (the element is left out)
    QString downloadUrl;
    bool downloadReplace = false; // rm-redup
    bool downloadClear = false;   // clear-old
    QString downloadEncoding;
    QString updateInterval; // minutes
    bool importReplace = false;
    bool importClear = false;
    int importType = 0; // 0 xml, 1 vcard, 2 csv
    QString importEncoding;
    int exportType = 0;
    QString exportEncoding;
    bool hasIceContacts = false;
};

// What a read found, with each group's own reading rule applied; a value the
// file does not give (or gives in a form the rule ignores) stays unset.
struct PhonebookConfigRead
{
    bool ok = false;
    std::optional<int> downloadMode; // 1 or 2
    std::optional<QString> downloadUrl;
    std::optional<bool> downloadReplace; // any text but "0" is true
    std::optional<bool> downloadClear;
    std::optional<QString> downloadEncoding;
    std::optional<QString> updateInterval;
    std::optional<bool> importReplace; // only "0" and "1" count
    std::optional<bool> importClear;
    std::optional<int> importType;
    std::optional<QString> importEncoding;
    std::optional<int> exportType;
    std::optional<QString> exportEncoding;
};

class PhonebookConfigFile
{
public:
    static bool write(const QString& path, const PhonebookConfig& config, QString* error = nullptr);
    // Any root element is accepted. Download, and ImportExport elements whose
    // type is exactly "Import" or "Export", are read; later ones win.
    static PhonebookConfigRead read(const QString& path);
};
