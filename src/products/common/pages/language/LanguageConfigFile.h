#pragma once
// language_config.xml of the language and keyboard pages: the phone language
// (or the user's own language file) and the input methods, one current.

#include <QList>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

struct LanguageInputMethod
{
    QString pkg;     // the APK's file name in input_method, empty for built-ins
    QString name;    // display name
    QString current; // "1" for the current one
    QString id;      // the input-method service's id
};

struct LanguageConfig
{
    bool hasLanguage = false; // a language-code element
    QString languageText;     // "en", or "language" for the user's own file
    QString languageType;     // "US"
    bool hasLanguageFile = false;
    QString languageFile; // the user's file, a bare name
    QList<LanguageInputMethod> inputMethods;
};

struct LanguageConfigRead
{
    bool ok = false;
    LanguageConfig config;
};

class LanguageConfigFile
{
public:
    static bool write(const QString& path, const LanguageConfig& config, QString* error = nullptr);
    // Any root element is accepted; its children are read up to the first
    // node that is no element. A later language-code replaces an earlier one.
    static LanguageConfigRead read(const QString& path);

    // The language elements inside another document's element: the
    // language-code, language-file and language-inputmethod elements.
    static void writeElements(QXmlStreamWriter& w, const LanguageConfig& config);
    // When the reader stands on the start of one of those elements: takes it
    // into config (a later language-code replaces an earlier one), reads to
    // its end and returns true. Any other element is left alone.
    static bool readElement(QXmlStreamReader& r, LanguageConfig& config);
};
