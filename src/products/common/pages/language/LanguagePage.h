#pragma once
// The language and keyboard page shared by the products: the phone language
// (a listed one or the user's own language file) and its input methods, the
// built-in ones and those imported from APK files. Owns language_config.xml,
// the user's language file in ./tmp/language and the imported APKs in
// ./tmp/input_method (removed ones wait in ./tmp/IMTmp until the next save,
// so that Undo can bring them back).

#include "LanguageProfile.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class InputMethodDialog;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct LanguageConfig;

class LanguagePage : public QWidget
{
    Q_OBJECT
public:
    LanguagePage(const LanguageProfile& profile, const char* trContext, QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // The page's file: tmpDir + "/" + the name a package gave, else the
    // profile's default name.
    QString languageFilePath() const;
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

    QStringList inputMethodNames() const { return inputMethodNameList; }
    QStringList inputMethodIds() const { return inputMethodIdList; }
    QMap<QString, QString> inputMethodApks() const { return inputMethodApkMap; }

protected:
    virtual InputMethodDialog* createInputMethodDialog() = 0;
    void changeEvent(QEvent* event) override;
    void retranslateUi();
    void showCustomLanRow();
    void hideCustomLanRow();

private slots:
    void setSaveFlag_Slot();
    void enableLanguage_slot();
    void openCustomLanFile();
    void configCustomLan(int index);
    void configInputMethod(int index);
    void importInputMethod();
    void inputMethodRemove();

private:
    QString tr_(const char* text) const;
    int userDefinedIndex() const { return languageCodeList.size() - 1; }
    QString languageFolder() const;
    bool storeCustomLanguageFile();
    LanguageConfig currentConfig() const;
    void refillInputMethods(int current);

    LanguageProfile m_profile;
    const char* m_context;

    QLabel* languageLabel = nullptr;
    QComboBox* languageComboBox = nullptr;
    QCheckBox* enableLanguageCheckBox = nullptr;
    QLabel* customLanLabel = nullptr;
    QLineEdit* customLanLineEdit = nullptr;
    QPushButton* customLanButton = nullptr;
    QStringList languageNameList;
    QStringList languageCodeList;
    QLabel* inputMethodLabel = nullptr;
    QComboBox* inputMethodComboBox = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QStringList inputMethodNameList;
    QStringList inputMethodIdList;
    QStringList inputMethodFileList;
    QMap<QString, QString> inputMethodApkMap;
    // APKs imported since the last save or read: Undo drops them again.
    QStringList m_importedSinceSave;
    bool saveFlag = true;
};
