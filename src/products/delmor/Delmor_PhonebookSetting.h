#pragma once
// The Delmor contacts page ("Contacts Setting"): phonebook_config.xml, or the
// bare name the phonebook entry of an opened package's menu.xml gives, for
// that read and the saves after it.

#include "PageSetting.h"

namespace Delmor {

class Delmor_PhonebookSetting : public PageSetting
{
    Q_OBJECT
public:
    Delmor_PhonebookSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};

} // namespace Delmor
