#pragma once
// settings_config.xml: the package's table of contents for its settings pages.
// Each section names its page's file while the page's bit of the product's
// configuration-flags byte is set; reading it back gives the byte again.

#include <QString>
#include <QVector>
#include <optional>

class QDomElement;

struct SettingsConfigSection
{
    const char* element = "";
    unsigned char mask = 0;        // 0: the section is written the same whatever the flags
    const char* fileName = "";     // the config-file text while the section is filled
    bool clearsWhenEmpty = false;  // an empty section read back clears mask
};

struct SettingsConfigRead
{
    unsigned char flags = 0;
    std::optional<bool> disHomeButton; // unset when the file has no such element
};

class SettingsConfigFile
{
public:
    // Writes the sections in table order, then disHomeButton when given.
    // Reports "Error: Cannot write file..." and returns false on any failure.
    static bool write(const QString& fileName, const QVector<SettingsConfigSection>& sections,
                      unsigned char flags, std::optional<bool> disHomeButton);
    // Reads fileName; startFlags is the byte before the sections clear their
    // bits. Reports the reader's error lines and returns false on failure, in
    // which case result is untouched.
    static bool read(const QString& fileName, const QVector<SettingsConfigSection>& sections,
                     unsigned char startFlags, SettingsConfigRead* result);
    // The ten page sections, in file order, of the products whose Config tab
    // has the seven page groups of PageGroupFlag: account-settings (always
    // empty) and a section per page file, each filled while its group's bit
    // is set.
    static QVector<SettingsConfigSection> pageGroupSections();
    // Applies a parsed settings element.
    static SettingsConfigRead parse(const QDomElement& root, const QVector<SettingsConfigSection>& sections,
                                    unsigned char startFlags);
};
