#pragma once
// The Gorvid contacts page ("Contacts Setting"): phonebook_config.xml, or the
// bare name the Contacts entry of an opened package's menu.xml gives, for
// that read and the saves after it.

#include "GorvidFileSetting.h"
#include "Gorvid_PhonebookWidget.h"

namespace Gorvid {

class Gorvid_PhonebookSetting
    : public GorvidFileSetting<Gorvid_PhonebookWidget, &Gorvid_PhonebookWidget::isSaved>
{
    Q_OBJECT
public:
    Gorvid_PhonebookSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
