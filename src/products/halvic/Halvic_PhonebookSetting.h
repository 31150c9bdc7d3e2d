#pragma once
// The Halvic contacts page ("Contacts Setting") over the shared contacts
// editor in its larger, extended form.

#include "PhonebookSetting.h"

namespace Halvic {

class Halvic_PhonebookSetting : public PhonebookSetting
{
    Q_OBJECT
public:
    Halvic_PhonebookSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
