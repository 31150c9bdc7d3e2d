/*
 * Adapts the PageSetting hooks to a LanguagePage editor: each hook casts the editor it is given to
 * LanguagePage and forwards to it. The path arguments are ignored because the page builds its own
 * file path.
 */
#include "LanguageSetting.h"

#include "LanguagePage.h"

#include <QGridLayout>

LanguageSetting::LanguageSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

QLayout* LanguageSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

void LanguageSetting::workingTreeReplaced(QWidget* editor)
{
    // An opened package replaced the working tree, imports included.
    static_cast<LanguagePage*>(editor)->workingTreeReplaced();
}

void LanguageSetting::readEditor(QWidget* editor, const QString&)
{
    static_cast<LanguagePage*>(editor)->loadLanguageFile();
}

bool LanguageSetting::writeEditor(QWidget* editor, const QString&)
{
    return static_cast<LanguagePage*>(editor)->saveLanguageFile();
}

QStringList LanguageSetting::packageFolders() const
{
    // Before the editor exists builtEditor gives null, so the page reports no folders at all.
    const auto* editor = static_cast<const LanguagePage*>(builtEditor());
    return editor ? editor->packageFolders() : QStringList();
}

bool LanguageSetting::editorSaved(QWidget* editor) const
{
    return static_cast<LanguagePage*>(editor)->isSaved();
}
