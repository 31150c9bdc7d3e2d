/*
 * Makes the contacts page from AskelWidgetPage, handing it Askel_PhonebookWidget together with the
 * widget's read and write methods for the page's file.
 */
#pragma once
// The Askel contacts page (phonebook_config.xml): Askel_PhonebookWidget in its
// tab.

#include "AskelWidgetPage.h"
#include "Askel_PhonebookWidget.h"

namespace Askel {

using PhonebookPageBase = AskelWidgetPage<Askel_PhonebookWidget, &Askel_PhonebookWidget::readPhonebookFile,
                                          &Askel_PhonebookWidget::writePhonebookFile>;

class Askel_PhonebookSetting : public PhonebookPageBase
{
    Q_OBJECT
public:
    using PhonebookPageBase::PhonebookPageBase;
    ~Askel_PhonebookSetting() override;

    // The page's Askel_PhonebookWidget, typed as pageWidget() gives it.
    Askel_PhonebookWidget* phonebookWidget() { return pageWidget(); }
};

} // namespace Askel
