#pragma once
// The screensaver page shared by the products: picture source, time-outs,
// interval, orientation, and the user's picture folder that the package
// carries under a fixed name. Owns screensaver_config.xml.
//
// Only a folder chosen with "Browse" or typed in this run is ever copied into
// the package; a path read from an opened package is shown, never copied
// from, so a crafted package cannot pull a folder of this machine into a
// package. An emptied field takes the pictures out of the package; a folder
// copied in this run and moved away since leaves its copy as it is.

#include "ScreensaverProfile.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct ScreensaverConfigRead;

class ScreensaverPage : public QWidget
{
    Q_OBJECT
public:
    ScreensaverPage(const ScreensaverProfile& profile, const char* trContext, QWidget* parent = nullptr);

    bool getSaveFlag() const { return saveFlag; }
    // Writes the file and brings the chosen folder into the package; false
    // (and nothing marked saved) when either could not be done.
    bool writeConfigFile(const QString& fileName);
    // False, and the page untouched, when the file cannot be read, is not XML
    // or is no screensaver file.
    bool readConfigFile(const QString& fileName);
    // The copy of the user's picture folder in the working tree.
    QString copyPath() const;

signals:
    void screensaverChanged(unsigned char flagApplet);

private slots:
    void setSaveFlag_Slot();
    void currentIndexChanged_Slot(int index);
    void browse();

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi();
    QString folderSizeError() const;
    void showFolderSizeError();

private:
    QString tr_(const char* text) const;
    void parseConfigElement(const ScreensaverConfigRead& read);
    // A list of choices named for tests and style sheets.
    QComboBox* choiceBox(const char* objectName, const QList<ScreensaverChoice>& choices) const;
    void setTexts();
    static void fill(QComboBox* box, const QList<ScreensaverChoice>& choices, const char* context);
    static int indexOfValue(const QList<ScreensaverChoice>& choices, const QString& value);
    static QString valueAt(const QList<ScreensaverChoice>& choices, int index);
    // Why a path typed into the folder field cannot be copied like a browsed
    // folder; empty when it can.
    QString typedFolderRefusal(const QString& path) const;
    // Whether the folder at path may be taken into the package as Open will
    // judge the package, within the size limit and of pictures only; says why
    // not in a box when it may not.
    bool acceptFolder(const QString& path);
    // The same judgement for a save, which tells a refusal in its own
    // message: why the folder may not be taken, empty when it may.
    QString folderRefusal(const QString& path) const;

    ScreensaverProfile m_profile;
    const char* m_context;

    QLabel* screensaverLabel = nullptr;
    QComboBox* screensaverComboBox = nullptr;
    QLabel* timeoutLabel = nullptr;
    QComboBox* timeoutComboBox = nullptr;
    QLabel* lcdOffLabel = nullptr;
    QComboBox* lcdOffComboBox = nullptr;
    QLabel* localPicturesLabel = nullptr;
    QLineEdit* localPicturesLineEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QLabel* intervalLabel = nullptr;
    QComboBox* intervalComboBox = nullptr;
    QLabel* landscapeLabel = nullptr;
    QCheckBox* landscapeCheckBox = nullptr;
    QLabel* internetPicturesLabel = nullptr;
    QLineEdit* internetPicturesLineEdit = nullptr;
    // Name of the picture folder the package holds (empty or the profile's).
    QString folderName;
    // That folder's name to where it came from; display text only.
    QMap<QString, QString> folderRealNames;
    // The folder chosen with Browse (or typed) and copied in this run.
    QString m_chosenFolder;
    bool saveFlag = true;
};
