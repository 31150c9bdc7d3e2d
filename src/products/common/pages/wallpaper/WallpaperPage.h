#pragma once
// The wallpaper page shared by the products: a preview of the wallpaper, a
// column of five thumbnails paging through the package's wallpaper folder,
// "Choose" to add a picture from disk and the "Disable change paper:" box.
// It owns background_config.xml; the product's class hands over its profile
// and its translation context.

#include "WallpaperProfile.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

class WallpaperPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ThumbnailCount = 5;

    WallpaperPage(const WallpaperProfile& profile, const char* trContext, QWidget* parent = nullptr);

    // Writes background_config.xml; false (and the page stays unsaved) when
    // the file could not be written.
    bool writeXml(const QString& path);
    // Reads background_config.xml; a file that cannot be read changes nothing.
    void readXml(const QString& path);
    // Puts missing default pictures back, rebuilds the list and shows the
    // first group of thumbnails.
    void loadDefaultWallpapers();

    bool getSaveFlag() const { return saveFlag; }
    QString currentWallpaperPath() const { return currentWallpaper; }
    QStringList wallpapers() const { return wallpaperList; }
    int currentGroup() const { return pageIndex; }
    int layoutScreenCount() const { return screenCount; }
    int layoutHomeScreen() const { return homeScreen; }

public slots:
    void on_upToolButton_clicked();
    void on_downToolButton_clicked();
    void on_pushButton_clicked();
    void on_checkbox_toggled(bool checked);
    void configScreenCountFromLayout(int count);
    void configHomeScreenFromLayout(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi();
    void showRescaleMessage();

private:
    QString tr_(const char* text) const;
    QString wallpaperFolder() const;
    QString pathOf(const QString& name) const;
    QStringList defaultNames() const;
    void showInPreview(const QString& path);
    void showPendingPictures();
    void clearThumbnails();
    void fillGroup(int group);
    int lastGroup() const;
    bool deletePicture(int index);

    WallpaperProfile m_profile;
    const char* m_context;

    QLabel* previewLabel = nullptr;
    QWidget* thumbnailColumn = nullptr;
    QWidget* previewColumn = nullptr;
    QToolButton* upToolButton = nullptr;
    QToolButton* downToolButton = nullptr;
    QLabel* thumbnailLabels[ThumbnailCount] = {};
    QLabel* disableChangeLabel = nullptr;
    QCheckBox* checkbox = nullptr;
    QPushButton* pushButton = nullptr;
    QString thumbnailPaths[ThumbnailCount];
    QString currentWallpaper;
    int pageIndex = 0;
    QStringList wallpaperList;
    // Chosen file (absolute path) to the name of its copy in the folder.
    QMap<QString, QString> importedPictures;
    bool saveFlag = true;
    // Pictures changed while the page was hidden; decoded when it is shown.
    bool previewPending = false;
    bool thumbnailsPending = false;
    int screenCount = 4;
    int homeScreen = 2;
};
