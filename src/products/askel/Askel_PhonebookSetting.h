#pragma once
// The Askel contacts page (phonebook_config.xml): Askel_PhonebookWidget in
// its tab.

#include "PageSetting.h"

class Askel_PhonebookWidget;

namespace Askel {

class Askel_PhonebookSetting : public PageSetting
{
    Q_OBJECT
public:
    Askel_PhonebookSetting(QString filePath, QString title);
    ~Askel_PhonebookSetting() override;

    Askel_PhonebookWidget* phonebookWidget();

protected:
    QWidget* createEditor() override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};

} // namespace Askel
