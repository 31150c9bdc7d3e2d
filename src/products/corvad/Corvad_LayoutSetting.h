#pragma once
// The "Layout Setting" tab of the Corvad page: applets on four home screens,
// kept in layout_config.xml (or the file an opened package names).

#include "PageSetting.h"

class ScreenLayout;

namespace Corvad {

class LayoutSetting : public PageSetting
{
    Q_OBJECT
public:
    LayoutSetting(QString path, QString pageTitle);
    ~LayoutSetting() override;

    ScreenLayout* screenLayout();

signals:
    void appletChanged(int flagApplet);
    void changeAppletExistState();

protected:
    QWidget* createEditor() override;
    void wireEditor(QWidget* editor) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};

} // namespace Corvad
