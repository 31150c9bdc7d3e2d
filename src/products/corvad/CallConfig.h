#pragma once
// The Corvad call-screen page: which functions the phone's call screen loads
// and in which order, whether it shows the keypad and opens on it, and call
// forward for incoming calls, kept in call_config.xml. The compiled-in
// ":/call.xml" gives a new page and stands in for a missing file.
//
// Function names are shown translated and saved as the file holds them (an
// item keeps its name as Qt::UserRole); "Keyboard" is the keypad tab and
// appears as the "Show Keypad" box, never as a list item.

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QDomElement;
class QLabel;
class QListWidget;
class QPushButton;

class CallConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CallConfig(QWidget* parent = nullptr);

    // Fills the page from path (the template when no file is there). A file
    // that cannot be read or parsed is reported and leaves the page as it
    // was; the result says whether the page now shows the file.
    bool readCallConfig(const QString& path);
    // True only when the file is in place; the page counts as saved then.
    bool writeCallConfig(const QString& path);
    bool isSaved() const { return saved; }

    QListWidget* availableList = nullptr;
    QListWidget* selectedList = nullptr;
    QPushButton* upButton = nullptr;
    QPushButton* leftButton = nullptr;
    QPushButton* rightButton = nullptr;
    QPushButton* downButton = nullptr;
    QCheckBox* keypadBox = nullptr;
    QCheckBox* defaultTabBox = nullptr;
    QCheckBox* forwardBox = nullptr;
    QCheckBox* hideVideoBox = nullptr;

private slots:
    void onUpBtClicked();
    void onLeftBtClicked();
    void onDownBtClicked();
    void onRightBtClicked();
    void onButtonChecked();

protected:
    void changeEvent(QEvent* e) override;

private:
    void setupUi();
    void retranslateUi();
    void moveSelectedItem(int step);
    // The current item of from to the end of to, where it becomes current.
    void moveCurrentItem(QListWidget* from, QListWidget* to);
    // The texts of parent's "function" children; keypad notes a "Keyboard".
    static QStringList functions(const QDomElement& parent, bool& keyboard);
    static QPushButton* arrowButton(const char* icon);

    QStringList funcUnloadList;
    QStringList funcLoadList;
    QString forward;
    QString defaultTab;
    QString hideVideo;
    bool saved = true;
    QLabel* availableLabel = nullptr;
    QLabel* selectedLabel = nullptr;
    QLabel* defaultTabLabel = nullptr;
    QLabel* forwardLabel = nullptr;
    QLabel* hideVideoLabel = nullptr;
    QLabel* keypadLabel = nullptr;
};
