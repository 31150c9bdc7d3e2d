/*
 * Lets the shared page machinery read, write and ask the saved state of an editor, which it casts
 * to AccountPage.
 */
#include "AccountSetting.h"

#include "AccountPage.h"

void AccountSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<AccountPage*>(editor)->readXml(path);
}

bool AccountSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<AccountPage*>(editor)->writeXml(path);
}

bool AccountSetting::editorSaved(QWidget* editor) const
{
    return static_cast<AccountPage*>(editor)->getSaveFlag();
}
