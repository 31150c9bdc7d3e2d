#pragma once
// The "Phonebook Setting" tab of the Corvad page: phonebook_config.xml (or
// the file an opened menu.xml names).

#include "ConfigPageSetting.h"
#include "PhonebookWidget.h"

namespace Corvad {

class PhonebookSetting : public ConfigPageSetting<PhonebookWidget>
{
    Q_OBJECT
public:
    PhonebookSetting(QString path, QString pageTitle);
    ~PhonebookSetting() override;

    PhonebookWidget* phonebookWidget() { return static_cast<PhonebookWidget*>(editorWidget()); }

protected:
    QWidget* createEditor() override { return new PhonebookWidget; }
};

} // namespace Corvad
