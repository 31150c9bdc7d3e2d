#pragma once
// The "Screen Setting" tab of the Corvad page: a wallpaper per home screen,
// kept in background_config.xml (or the file an opened package names).

#include "PageSetting.h"
#include "ScreenConfig.h"

namespace Corvad {

class ScreenSetting : public PageSetting
{
    Q_OBJECT
public:
    ScreenSetting(QString path, QString pageTitle);
    ~ScreenSetting() override;

    ScreenConfig* screenConfig() { return static_cast<ScreenConfig*>(editorWidget()); }
    QStringList packageFolders() const override;

protected:
    QWidget* createEditor() override { return new ScreenConfig; }
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override { return static_cast<ScreenConfig*>(editor)->isSaved(); }
};

} // namespace Corvad
