#pragma once
// The language and input-method controls and their logic, shared by the
// pages that host them (the language and keyboard page, Gorvid's system
// page): the phone language (a listed one or the user's own language file)
// and the input methods, built-in and imported from APK files. The host lays
// the controls into its grid and keeps the saved flag; the section tells it
// of every edit. Owns the user's language file in ./tmp/language and the
// imported APKs in ./tmp/input_method (removed ones wait in ./tmp/IMTmp until
// the next write, so that Undo can bring them back).

#include "LanguageConfigFile.h"
#include "LanguageProfile.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <functional>

class InputMethodDialog;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class LanguageInputSection : public QObject
{
    Q_OBJECT
public:
    using DialogFactory = std::function<InputMethodDialog*(QWidget* parent)>;

    // host parents the section and every dialog it opens; texts translate in
    // trContext.
    LanguageInputSection(const LanguageProfile& profile, const char* trContext, DialogFactory dialog,
                         QWidget* host);

    // Lays the controls into grid rows 0 to 2 of four columns. Without
    // enableShown (the narrower host) the Enable box stays hidden (owned by
    // the host), the lists span two columns and the input method's buttons
    // take row 3.
    void placeInto(QGridLayout* grid, bool enableShown);

    // What the controls say, for the file.
    LanguageConfig currentConfig() const;
    // False, with the file reported, while the user's own language file is
    // chosen but is no file: the package would name a file it lacks. Asked
    // before the host writes its file.
    bool readyToWrite() const;
    // The working tree after a good write of the file: the user's language
    // file stored (or the folder dropped), removed APKs dropped. False when
    // the language file could not be stored.
    bool commitWrite();
    // Shows config, read from the file: imports since the last write go,
    // removals come back, names from the file are checked; Enable is ticked
    // exactly when the file names a language.
    void applyConfig(const LanguageConfig& config);
    // The working tree was replaced by an opened package: APKs imported since
    // the last save are gone with it and must not be cleaned up by name.
    void workingTreeReplaced();
    void retranslate();
    void addInputMethodName(const QString& name);
    // Imports the APK at apkPath as name; false when refused.
    bool importInputMethodApk(const QString& name, const QString& apkPath);
    // The id of the input method the APK holds; empty when it holds none.
    static QString inspectInputMethodApk(const QString& apkPath);

    QStringList inputMethodNames() const { return inputMethodNameList; }
    QStringList inputMethodIds() const { return inputMethodIdList; }
    QMap<QString, QString> inputMethodApks() const { return inputMethodApkMap; }

    QLabel* languageLabel = nullptr;
    QComboBox* languageComboBox = nullptr;
    QCheckBox* enableLanguageCheckBox = nullptr;
    QLabel* customLanLabel = nullptr;
    QLineEdit* customLanLineEdit = nullptr;
    QPushButton* customLanButton = nullptr;
    QLabel* inputMethodLabel = nullptr;
    QComboBox* inputMethodComboBox = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* deleteButton = nullptr;

signals:
    // Something the file holds was changed.
    void edited();

public slots:
    void enableLanguage();
    void openCustomLanFile();
    void configCustomLan(int index);
    void configInputMethod(int index);
    void importInputMethod();
    void inputMethodRemove();

public:
    // The folders of the working tree the section fills: the user's
    // language file and the input methods.
    QStringList packageFolders() const;

private:
    QString tr_(const char* text) const;
    int userDefinedIndex() const { return languageCodeList.size() - 1; }
    QString languageFolder() const;
    bool storeCustomLanguageFile();
    void setCustomRowVisible(bool visible);
    void refillInputMethods(int current);

    LanguageProfile m_profile;
    const char* m_context;
    DialogFactory m_dialog;
    QWidget* m_host;

    QStringList languageNameList;
    QStringList languageCodeList;
    QStringList inputMethodNameList;
    QStringList inputMethodIdList;
    QMap<QString, QString> inputMethodApkMap;
    // APKs imported since the last write or read: Undo drops them again.
    QStringList m_importedSinceSave;
};
