#pragma once
// The contacts page ("Contacts Setting"): phonebook_config.xml, or the file
// an opened package names for it, with tarvox_config.xml and ice.

#include "Setting.h"

#include <QPointer>

class Fenzic_PhonebookWidget;

namespace Fenzic {

class Fenzic_PhonebookSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_PhonebookSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

private:
    Fenzic_PhonebookWidget* editor();

    QPointer<Fenzic_PhonebookWidget> phonebookWidget;
};

} // namespace Fenzic
