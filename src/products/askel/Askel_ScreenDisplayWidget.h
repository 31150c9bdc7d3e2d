#pragma once
// The Askel screen display page: where the screen saver takes its pictures
// from (with a folder of the user's, which the package carries, or an HTTP
// URL), its interval, time-out and the display's switch-off time, and the
// desktop background (a built-in pattern or a picture of the user's, which
// the package carries too, with its position), all in screen_display.xml.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QDomNode;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Askel_ScreenDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    // The most a picture, or a folder's pictures together, may take.
    static constexpr qint64 SizeLimit = 5 * 1024 * 1024;
    static constexpr int CustomizedFolder = 1;
    static constexpr int HttpUrl = 2;
    static constexpr int CustomizedBackground = 4;

    explicit Askel_ScreenDisplayWidget(QWidget* parent = nullptr);
    ~Askel_ScreenDisplayWidget() override;

    bool isSaved() const { return saved; }
    // True, and the page saved, only when the file is in place and the
    // picture and folder chosen in this run were copied into the working
    // tree; a copy that fails keeps the one before it.
    bool writeScreenDisplayFile(const QString& fileName);
    // A file that cannot be read or parsed leaves the page as it was.
    void readScreenDisplayFile(const QString& fileName);
    void showFolderSizeError();
    void showPictureSizeError();
    void retranslateUi();

    // The copies this page keeps in the working tree.
    QString folderCopy() const { return folderName; }
    QString pictureCopy() const { return pictureName; }
    // Where the last file read keeps the screen saver's pictures, in the
    // working tree; empty when it names no folder of its own.
    QString namedFolder() const;

    QLabel* screenSaverLabel;
    QComboBox* screenSaverComboBox;
    QLabel* pictureFolderLabel;
    QLineEdit* pictureFolderLineEdit;
    QPushButton* pictureFolderPushButton;
    QLabel* httpUrlLabel;
    QLineEdit* httpUrlLineEdit;
    QLabel* intervalLabel;
    QLineEdit* intervalLineEdit;
    QLabel* timeOutLabel;
    QLineEdit* timeOutLineEdit;
    QLabel* lcdOffLabel;
    QLineEdit* lcdOffLineEdit;
    QLabel* backgroundLabel;
    QComboBox* backgroundComboBox;
    QLabel* pictureLabel;
    QLineEdit* pictureLineEdit;
    QPushButton* picturePushButton;
    QLabel* imagePositionLabel;
    QRadioButton* stretchRadioButton;
    QRadioButton* wholeTileRadioButton;
    QRadioButton* scaleTileRadioButton;
    QGroupBox* screenSaverGroupBox;
    QGroupBox* backgroundGroupBox;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_sth_changed();
    void on_screenSaverChanged(int index);
    void on_backgroundChanged(int index);
    void on_picturePushButton();
    void on_pictureFolderPushButton();

private:
    // folders: the exact texts of the file's screen-saver folder elements,
    // in order; each one read is taken off the front.
    void readScreenSaverElement(const QDomNode& node, QStringList& folders);
    void readBackgroundElement(const QDomNode& node);
    // The name the file gives the folder or picture; false when a choice of
    // this run could not be brought into the working tree.
    bool folderEntry(QString& name);
    bool pictureEntry(QString& name);
    // Removes the page's copy that no choice uses any more; false when it
    // cannot be removed.
    bool dropCopy(QString& copy, QString& source, bool folder, QLineEdit* field);
    QString freeFolderName(const QString& wanted) const;
    // Whether folder may be taken into the package as nameInPackage, as Open
    // will judge the package, within the size limit and of pictures only;
    // says why not when it may not.
    bool acceptFolder(const QString& folder, const QString& nameInPackage);
    // The page's copy in the working tree that a new one replaces; empty
    // when it has none.
    QString replacedCopy() const;

    QString folderName;
    QString pictureName;
    QString namedFolderName; // as the file gives it, kept or not
    // Where this run copied them from: a source moved away since leaves the
    // copy as it is.
    QString folderSource;
    QString pictureSource;
    bool saved = false;
};
