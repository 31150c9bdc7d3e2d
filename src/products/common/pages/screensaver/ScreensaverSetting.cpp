#include "ScreensaverSetting.h"

#include "ScreensaverPage.h"

#include <QGridLayout>

QStringList ScreensaverSetting::packageFolders() const
{
    const auto* editor = static_cast<const ScreensaverPage*>(builtEditor());
    return editor ? QStringList{editor->copyPath()} : QStringList();
}

QLayout* ScreensaverSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

void ScreensaverSetting::wireEditor(QWidget* editor)
{
    connect(static_cast<ScreensaverPage*>(editor), &ScreensaverPage::screensaverChanged, this,
            &ScreensaverSetting::screensaverChanged);
}

void ScreensaverSetting::readEditor(QWidget* editor, const QString& path)
{
    // Undo and a reopened package both take the file as it is; a file that
    // cannot be read leaves the page as it was.
    static_cast<ScreensaverPage*>(editor)->readConfigFile(path);
}

bool ScreensaverSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<ScreensaverPage*>(editor)->writeConfigFile(path);
}

bool ScreensaverSetting::editorSaved(QWidget* editor) const
{
    return static_cast<ScreensaverPage*>(editor)->getSaveFlag();
}
