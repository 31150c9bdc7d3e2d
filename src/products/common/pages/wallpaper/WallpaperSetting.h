#pragma once
// The wallpaper page ("Screen Setting") of the products that use the shared
// wallpaper editor: background_config.xml under the name an opened package
// gives, and the pictures of the working tree's wallpaper folder. The layout
// page's screen count and home screen reach the editor through the two
// signals; they change the page, never its file.

#include "PageSetting.h"

class WallpaperSetting : public PageSetting
{
    Q_OBJECT
public:
    using PageSetting::PageSetting;

    QStringList packageFolders() const override;

signals:
    void changeScreenCount(int count);
    void changeHomeScreen(int index);

protected:
    void wireEditor(QWidget* editor) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};
