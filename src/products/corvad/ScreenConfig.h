#pragma once
// The Corvad wallpaper page: one picture per home screen, chosen from the
// package's wallpaper folder (four defaults first, then the folder's other
// files and the pictures added), kept in background_config.xml.

#include <QMap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

class ScreenConfig : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenConfig(QWidget* parent = nullptr);

    bool isSaved() const { return saved; }
    // True only when the file is in place.
    bool writeBackgroundFile(const QString& fileName);
    void readBackgroundFile(const QString& fileName);
    void loadPictures();

    // The largest picture a user may add.
    static constexpr qint64 MaxPictureBytes = 5242880;

    QString wallpaper(int screen) const { return wallpapers[screen]; }
    const QStringList& pictureNames() const { return pictures; }
    int page() const { return stripPage; }
    QString thumbPath(int slot) const { return thumbPaths[slot]; }
    // The same as a press on a slot: left chooses, right deletes.
    void pressSlot(int slot, Qt::MouseButton button);

    QTabWidget* tabWidget;
    QLabel* screenLabels[4];
    QToolButton* upToolButton;
    QToolButton* downToolButton;
    QLabel* thumbLabels[5];
    QPushButton* pushButton;

private slots:
    void on_upToolButton_clicked();
    void on_downToolButton_clicked();
    void on_pushButton_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void showStripPage(int page);
    void clearSlots();
    void paintScreen(int screen, const QString& path);
    void showSizeLimitError();
    // True when the slot's picture was deleted.
    bool deleteSlotPicture(int slot);

    QWidget* stripWidget;
    QWidget* screenWidget;
    QString thumbPaths[5];
    QString wallpapers[4];
    int stripPage = 0;
    QStringList pictures;
    // Pictures added since the last load: the chosen file's canonical path
    // to the name it is stored under.
    QMap<QString, QString> addedPictures;
    bool saved = true;
};
