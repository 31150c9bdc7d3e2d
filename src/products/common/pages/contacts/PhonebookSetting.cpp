/*
 * Forwards the setting's read, write and saved-state hooks to the editor, which must be a
 * PhonebookPage because each hook static_casts it without a check.
 */
#include "PhonebookSetting.h"

#include "PhonebookPage.h"

void PhonebookSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<PhonebookPage*>(editor)->readConfig(path);
}

bool PhonebookSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<PhonebookPage*>(editor)->writeConfig(path);
}

bool PhonebookSetting::editorSaved(QWidget* editor) const
{
    return static_cast<PhonebookPage*>(editor)->isSaved();
}
