#pragma once
// The Esquin contacts page ("Contacts Setting"): phonebook_config.xml (under
// the name an opened package gives), tarvox_config.xml and ice.

#include "Setting.h"

#include <QPointer>

class Esquin_PhonebookWidget;

namespace Esquin {

class Esquin_PhonebookSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_PhonebookSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

private:
    Esquin_PhonebookWidget* editor();

    QPointer<Esquin_PhonebookWidget> phonebookWidget;
};

} // namespace Esquin
