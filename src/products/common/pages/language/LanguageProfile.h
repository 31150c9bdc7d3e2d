#pragma once
// What a product's language and keyboard page offers: the phone languages
// (shared by the products), the built-in input methods (each product its
// own), and where the page's file name may come from.

#include <QList>
#include <QString>

struct LanguageEntry
{
    const char* code;       // "en_US"
    const char* nativeName; // UTF-8, never translated
};

struct InputMethodBuiltIn
{
    const char* name; // written untranslated, shown translated
    const char* id;   // "com.android.inputmethod.latin/.LatinIME"
};

struct LanguageProfile
{
    QList<LanguageEntry> languages; // the user-defined entry follows them
    int defaultLanguage = 0;        // index current after construction
    QList<InputMethodBuiltIn> builtInInputMethods;
    int currentBuiltIn = 0; // the input method a new page marks current
    const QString* formerConfigFile = nullptr; // the module's file name from a package, or null
    QString defaultConfigFile;                 // "language_config.xml"

    // The 39 phone languages by their own names, in the phones' order.
    static QList<LanguageEntry> standardLanguages();
};

// The code of the user-defined entry, written as the language-code text.
inline QString userDefinedLanguageCode()
{
    return QStringLiteral("language");
}
