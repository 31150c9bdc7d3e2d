#pragma once
// The account page ("Account Setting") of the products that use the shared
// account editor: account_config.xml under the name an opened package gives.
// Some products build it without listing a tab for it; it works all the same
// when a page lists it.

#include "PageSetting.h"

class AccountSetting : public PageSetting
{
    Q_OBJECT
public:
    using PageSetting::PageSetting;

protected:
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};
