#pragma once
// The Gorvid system page ("System Setting"). Its file is always
// ./tmp/system_config.xml, which the editor knows: the page path and the
// former-name hook are unused.

#include "PageSetting.h"

namespace Gorvid {

class Gorvid_SystemSetting : public PageSetting
{
    Q_OBJECT
public:
    Gorvid_SystemSetting(QString filePath, QString title);
    QStringList packageFolders() const override;

protected:
    QWidget* createEditor() override;
    QLayout* createHolderLayout(QWidget* holder) override;
    void workingTreeReplaced(QWidget* editor) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};

} // namespace Gorvid
