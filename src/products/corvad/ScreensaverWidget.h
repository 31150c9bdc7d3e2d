#pragma once
// The Corvad screensaver page: one of eleven screen savers (stored by index),
// the time-out, LCD power-off time and picture interval in seconds, a folder
// of the user's pictures that travels in the package, or an HTTP address.
// Kept in screensaver_config.xml.
//
// The four online picture services need their application in the launcher
// menu: choosing one whose application the menu lacks asks first, and Ok has
// the menu tick it (screensaverChanged).
//
// Only a folder chosen with Browse in this run is ever copied into the
// package, and only while it stays within the size limit and away from the
// working tree; a path an opened package names is shown, never copied from.
// The copy in the package is replaced only once the new one is complete, and
// kept when the folder has gone since; it leaves the package when another
// screen saver is chosen or the folder field is emptied.

#include <QMap>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct ScreensaverConfigRead;

class ScreensaverWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreensaverWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // False (and nothing marked saved) when the file cannot be written or the
    // chosen folder has grown over the limit.
    bool writeFile(const QString& fileName);
    // False, and the page untouched, when the file cannot be read, is not XML
    // or is no screensaver file.
    bool readFile(const QString& fileName);
    // The copy of the user's picture folder in the working tree.
    static QString folderCopy();

    // The largest picture folder a package may carry.
    static constexpr qint64 FolderSizeLimit = 5242880;

    QComboBox* screenSaverComboBox = nullptr;
    QLineEdit* timeOutLineEdit = nullptr;
    QLineEdit* lcdOffLineEdit = nullptr;
    QLineEdit* folderLineEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QLineEdit* intervalLineEdit = nullptr;
    QLineEdit* httpLineEdit = nullptr;

signals:
    void screensaverChanged(unsigned char flagApplet);

private slots:
    void setSaveFlag_Slot();
    void currentIndexChanged_Slot(int index);
    void browse();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void parseScreensaverElement(const ScreensaverConfigRead& read);
    // Whether the folder at path may be taken into the package as Open will
    // judge the package, within the size limit and of pictures only; says why
    // not in a box when it may not.
    bool acceptFolder(const QString& path);
    // The same judgement for a save, which tells a refusal in its own
    // message: why the folder may not be taken, empty when it may.
    QString judgedFolderRefusal(const QString& path) const;
    static QString folderSizeLimitError();
    void showFolderSizeLimitError();
    // Why path may not be copied into the package (the working tree, a
    // folder inside it or one that holds it); empty when it may.
    static QString folderRefusal(const QString& path);

    QLabel* screenSaverLabel = nullptr;
    QLabel* timeOutLabel = nullptr;
    QLabel* lcdOffLabel = nullptr;
    QLabel* folderLabel = nullptr;
    QLabel* intervalLabel = nullptr;
    QLabel* httpLabel = nullptr;
    // The picture folder the package holds ("" or "self_define_folder").
    QString folderName;
    // That folder's name to the folder it was copied from; shown only.
    QMap<QString, QString> folderRealNameMap;
    // The folder chosen with Browse in this run, copied at every save.
    QString chosenFolder;
    bool saveFlag = true;
    int formerIndex = 0;
};
