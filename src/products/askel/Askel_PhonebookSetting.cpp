#include "Askel_PhonebookSetting.h"

#include "Askel_PhonebookWidget.h"
#include "Log.h"

namespace Askel {

Askel_PhonebookSetting::Askel_PhonebookSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

Askel_PhonebookSetting::~Askel_PhonebookSetting()
{
    qCDebug(lcProducts) << "delete Askel_PhonebookSetting";
}

Askel_PhonebookWidget* Askel_PhonebookSetting::phonebookWidget()
{
    return static_cast<Askel_PhonebookWidget*>(editorWidget());
}

QWidget* Askel_PhonebookSetting::createEditor()
{
    return new Askel_PhonebookWidget;
}

void Askel_PhonebookSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<Askel_PhonebookWidget*>(editor)->readPhonebookFile(path);
}

bool Askel_PhonebookSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<Askel_PhonebookWidget*>(editor)->writePhonebookFile(path);
}

bool Askel_PhonebookSetting::editorSaved(QWidget* editor) const
{
    return static_cast<Askel_PhonebookWidget*>(editor)->isSaved();
}

} // namespace Askel
