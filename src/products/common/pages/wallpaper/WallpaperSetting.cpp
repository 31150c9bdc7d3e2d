/*
 * Adapts the PageSetting editor hooks to a WallpaperPage. Each hook casts the editor and forwards
 * to the page's XML reading, XML writing or save flag, and wireEditor routes this object's layout
 * signals into the page's two layout slots.
 */
#include "WallpaperSetting.h"

#include "WallpaperFolder.h"
#include "WallpaperPage.h"

void WallpaperSetting::wireEditor(QWidget* editor)
{
    // Every editor passed to these hooks must be a WallpaperPage, because static_cast does not
    // check the type.
    auto* page = static_cast<WallpaperPage*>(editor);
    connect(this, &WallpaperSetting::changeScreenCount, page, &WallpaperPage::configScreenCountFromLayout);
    connect(this, &WallpaperSetting::changeHomeScreen, page, &WallpaperPage::configHomeScreenFromLayout);
}

void WallpaperSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<WallpaperPage*>(editor)->readXml(path);
}

bool WallpaperSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<WallpaperPage*>(editor)->writeXml(path);
}

QStringList WallpaperSetting::packageFolders() const
{
    return {WallpaperFolder::path()};
}

bool WallpaperSetting::editorSaved(QWidget* editor) const
{
    return static_cast<WallpaperPage*>(editor)->getSaveFlag();
}
