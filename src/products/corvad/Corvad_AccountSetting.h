#pragma once
// The Corvad account page's Setting: account_config.xml (or the file an
// opened package names). The product page builds it without a tab.

#include "AccountWidget.h"
#include "PageSetting.h"

namespace Corvad {

class AccountSetting : public PageSetting
{
    Q_OBJECT
public:
    AccountSetting(QString path, QString pageTitle);
    ~AccountSetting() override;

    AccountWidget* accountWidget() { return static_cast<AccountWidget*>(editorWidget()); }

protected:
    QWidget* createEditor() override { return new AccountWidget; }
    void readEditor(QWidget* editor, const QString& path) override
    {
        static_cast<AccountWidget*>(editor)->readConfigFile(path);
    }
    bool writeEditor(QWidget* editor, const QString& path) override
    {
        return static_cast<AccountWidget*>(editor)->writeConfigFile(path);
    }
    bool editorSaved(QWidget* editor) const override { return static_cast<AccountWidget*>(editor)->isSaved(); }
};

} // namespace Corvad
