#pragma once
// The language and keyboard page shared by the products: the shared
// language and input-method section on a page of its own, with its file
// language_config.xml.

#include "LanguageProfile.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class InputMethodDialog;
class LanguageInputSection;

class LanguagePage : public QWidget
{
    Q_OBJECT
public:
    LanguagePage(const LanguageProfile& profile, const char* trContext, QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // The page's file: tmpDir + "/" + the name a package gave, else the
    // profile's default name.
    QString languageFilePath() const;
    // The folders of the language section.
    QStringList packageFolders() const;
    bool saveLanguageFile();
    bool loadLanguageFile();
    // False (nothing marked saved) when the file or the user's language file
    // could not be written.
    bool writeLanguageConfig(const QString& path);
    // A file that cannot be read changes nothing.
    void readLanguageConfig(const QString& path);
    // The working tree was replaced by an opened package: APKs imported since
    // the last save are gone with it and must not be cleaned up by name.
    void workingTreeReplaced();

    void addInputMethodName(const QString& name);
    // Imports the APK at apkPath as name; false when refused.
    bool importInputMethodApk(const QString& name, const QString& apkPath);
    // The id of the input method the APK holds; empty when it holds none.
    static QString inspectInputMethodApk(const QString& apkPath);

    QStringList inputMethodNames() const;
    QStringList inputMethodIds() const;
    QMap<QString, QString> inputMethodApks() const;

protected:
    virtual InputMethodDialog* createInputMethodDialog() = 0;
    void changeEvent(QEvent* event) override;
    void retranslateUi();

private slots:
    void setSaveFlag_Slot();
    void enableLanguage_slot();
    void openCustomLanFile();
    void configCustomLan(int index);
    void configInputMethod(int index);
    void importInputMethod();
    void inputMethodRemove();

private:
    LanguageProfile m_profile;
    LanguageInputSection* m_section = nullptr;
    bool saveFlag = true;
};
