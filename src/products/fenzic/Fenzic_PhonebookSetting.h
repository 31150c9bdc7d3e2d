#pragma once
// The Fenzic contacts page ("Contacts Setting") over the shared contacts editor.

#include "PhonebookSetting.h"

namespace Fenzic {

class Fenzic_PhonebookSetting : public PhonebookSetting
{
    Q_OBJECT
public:
    Fenzic_PhonebookSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
