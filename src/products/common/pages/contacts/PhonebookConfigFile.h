#pragma once
// phonebook_config.xml of the contacts pages: automatic phonebook download,
// the import and export options, and whether ICE contacts exist.

#include <QString>
#include <optional>

// Standard: TFTP or HTTP, yes/no rules. Extended: also HTTPS and off, the
// download account, and a mode for each replace and clear rule (folded into
// the Download values, separate elements in the Import section).
enum class PhonebookFormat
{
    Standard,
    Extended
};

struct PhonebookConfig
{
    PhonebookFormat format = PhonebookFormat::Standard;
    // 1 TFTP, 2 HTTP; Standard: 0 neither (the element is left out);
    // Extended: 0 off, 3 HTTPS.
    int downloadMode = 2;
    QString downloadUrl;
    QString downloadUsername; // Extended only; the password in clear, as the phone needs it
    QString downloadPassword;
    bool downloadReplace = false; // rm-redup
    int downloadReplaceMode = 0;  // Extended: 0 by name, 1 by number
    bool downloadClear = false;   // clear-old
    int downloadClearMode = 0;    // Extended: 0 clear all, 1 keep local contacts
    QString downloadEncoding;
    QString updateInterval; // minutes
    bool importReplace = false;
    int importReplaceMode = 0; // Extended
    bool importClear = false;
    int importClearMode = 0; // Extended
    int importType = 0; // 0 xml, 1 vcard, 2 csv
    QString importEncoding;
    int exportType = 0;
    QString exportEncoding;
    bool hasIceContacts = false;
    // Whether the file says so at all (an iceContacts element).
    bool writeIceContacts = true;
    // Standard format with the extended download codes: 0 off and 3 HTTPS
    // besides 1 TFTP and 2 HTTP, always written.
    bool fourDownloadModes = false;
};

// What a read found, with each group's own reading rule applied; a value the
// file does not give (or gives in a form the rule ignores) stays unset.
struct PhonebookConfigRead
{
    bool ok = false;
    std::optional<int> downloadMode; // 1 or 2; Extended also 0 and 3
    std::optional<QString> downloadUrl;
    std::optional<QString> downloadUsername;
    std::optional<QString> downloadPassword;
    // Standard: any text but "0" is true. Extended: "0" false (the mode
    // stays), "1" and "2" true with mode 0 and 1, other texts count not.
    std::optional<bool> downloadReplace;
    std::optional<int> downloadReplaceMode;
    std::optional<bool> downloadClear;
    std::optional<int> downloadClearMode;
    std::optional<QString> downloadEncoding;
    std::optional<QString> updateInterval;
    // Standard: only "0" and "1" count. Extended: "0" false, any other text
    // (the empty one too) true, and the modes as numbers.
    std::optional<bool> importReplace;
    std::optional<int> importReplaceMode;
    std::optional<bool> importClear;
    std::optional<int> importClearMode;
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
    // fourDownloadModes: the Standard format takes download modes 0 and 3 too.
    static PhonebookConfigRead read(const QString& path, PhonebookFormat format = PhonebookFormat::Standard,
                                    bool fourDownloadModes = false);
};
