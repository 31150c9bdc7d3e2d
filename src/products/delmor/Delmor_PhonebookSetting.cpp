/*
 * Ties the shared settings page to the Delmor phonebook editor and the module's phonebook
 * file-name string. The page creates the editor, then routes reading, writing and saved-state
 * queries to it.
 */
#include "Delmor_PhonebookSetting.h"

#include "DelmorFormerFiles.h"
#include "Delmor_PhonebookWidget.h"

namespace Delmor {

Delmor_PhonebookSetting::Delmor_PhonebookSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), &Delmor_phonebookConfigFile)
{
}

QWidget* Delmor_PhonebookSetting::createEditor()
{
    return new Delmor_PhonebookWidget;
}

void Delmor_PhonebookSetting::readEditor(QWidget* editor, const QString& path)
{
    // The cast assumes the editor is one that createEditor built.
    static_cast<Delmor_PhonebookWidget*>(editor)->readConfigFile(path);
}

bool Delmor_PhonebookSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<Delmor_PhonebookWidget*>(editor)->writeConfigFile(path);
}

bool Delmor_PhonebookSetting::editorSaved(QWidget* editor) const
{
    return static_cast<Delmor_PhonebookWidget*>(editor)->isSaved();
}

} // namespace Delmor
