#pragma once
// The Gorvid system page ("System Setting"): the shared language and
// input-method section, the power manager and the site name shown on the
// phone's screen, kept in ./tmp/system_config.xml. A date-and-time group is
// read from the file but never shown nor written, and the language's Enable
// box is hidden and follows the file. Owns both, and the 64-colour palette
// dialog that the swatch opens.

#include <QList>
#include <QStringList>
#include <QWidget>

class LanguageInputSection;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimeEdit;
class QXmlStreamReader;
class QXmlStreamWriter;

class Gorvid_SystemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Gorvid_SystemWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // True only when the file is really written (and the user's language
    // file stored); only then is the page saved.
    bool writeConfigFile(const QString& path);
    bool writeConfig();
    // A file that cannot be opened changes nothing; a broken one applies what
    // stood before the break.
    void readConfigFile(const QString& path);
    bool readConfig();
    // An opened package replaced the working tree, imports included.
    void workingTreeReplaced();
    // The folders of the language section.
    QStringList packageFolders() const;

    void addInputMethodName(const QString& name);
    bool importInputMethodApk(const QString& name, const QString& apkPath);
    QStringList inputMethodNames() const;
    QStringList inputMethodIds() const;

    static QStringList fontColors();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void setSaveFlag_Slot();
    void enableLanguage_slot();
    void openCustomLanFile();
    void configCustomLan(int index);
    void configInputMethod(int index);
    void importInputMethod();
    void inputMethodRemove();
    void slot24hourFormat(bool checked);
    void slotDateFormat(int index);
    void slotFontColorBtn();
    void slotChoiceFontColorBtn();
    void slotHorizontalOffset(int value);
    void slotVerticalOffset(int value);

private:
    void buildDateTime();
    void buildPowerManager();
    void buildSiteName();
    void buildPalette();
    void fillLists();
    void retranslateUi();
    static QString languageGroupTitle();
    void setFontColor(int index);
    void writeSiteName(QXmlStreamWriter& w) const;
    // One element of the file outside the language section.
    void readElement(QXmlStreamReader& r);

    LanguageInputSection* m_language = nullptr;
    QGroupBox* languageGroupBox = nullptr;

    QLabel* ntpServerLabel = nullptr;
    QLineEdit* ntpServerLineEdit = nullptr;
    QLabel* setDateLabel = nullptr;
    QDateEdit* dateEdit = nullptr;
    QLabel* timeZoneLabel = nullptr;
    QComboBox* timeZoneComboBox = nullptr;
    QLabel* setTimeLabel = nullptr;
    QTimeEdit* timeEdit = nullptr;
    QLabel* use24FormatLabel = nullptr;
    QCheckBox* use24FormatCheckBox = nullptr;
    QLabel* dateFormatLabel = nullptr;
    QComboBox* dateFormatComboBox = nullptr;
    QGroupBox* dateTimeGroupBox = nullptr;
    QLabel* sleepModeLabel = nullptr;
    QComboBox* sleepModeComboBox = nullptr;
    QGroupBox* powerManagerGroupBox = nullptr;

    QLabel* transparencyLabel = nullptr;
    QComboBox* transparencyComboBox = nullptr;
    QLabel* siteNameLabel = nullptr;
    QLineEdit* siteNameLineEdit = nullptr;
    QLabel* displayPositionLabel = nullptr;
    QComboBox* displayPositionComboBox = nullptr;
    QLabel* displayDurationLabel = nullptr;
    QComboBox* displayDurationComboBox = nullptr;
    QLabel* horizontalOffsetLabel = nullptr;
    QSlider* horizontalOffsetSlider = nullptr;
    QLabel* verticalOffsetLabel = nullptr;
    QSlider* verticalOffsetSlider = nullptr;
    QLabel* fontColorLabel = nullptr;
    QPushButton* fontColorBtn = nullptr;
    QList<QPushButton*> fontColorBtnList;
    int fontColorIndex = 0;
    QStringList fontColorList;
    QDialog* fontColorDialog = nullptr;
    QLabel* fontSizeLabel = nullptr;
    QComboBox* fontSizeComboBox = nullptr;
    QLabel* boldLabel = nullptr;
    QCheckBox* boldCheckBox = nullptr;
    QGroupBox* siteNameGroupBox = nullptr;

    bool saveFlag = true;
};
