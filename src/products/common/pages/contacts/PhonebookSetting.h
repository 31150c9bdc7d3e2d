#pragma once
// The contacts page ("Contacts Setting") of the products that use the shared
// contacts editor: phonebook_config.xml under the name an opened package's
// menu.xml gives, with tarvox_config.xml and ice beside it.

#include "PageSetting.h"

class PhonebookSetting : public PageSetting
{
    Q_OBJECT
public:
    using PageSetting::PageSetting;

protected:
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};
