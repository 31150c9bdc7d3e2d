#pragma once
// The Esquin contacts page ("Contacts Setting") over the shared contacts editor.

#include "PhonebookSetting.h"

namespace Esquin {

class Esquin_PhonebookSetting : public PhonebookSetting
{
    Q_OBJECT
public:
    Esquin_PhonebookSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
