/*
 * Adapts the Gorvid system editor to the shared page machinery. The page builds a
 * Gorvid_SystemWidget in a grid holder. It forwards working-tree changes, reads, writes, the saved
 * state and package folders to that widget. It ignores the path the base passes, because the
 * editor always reads and writes its own fixed file.
 */
#include "Gorvid_SystemSetting.h"

#include "Gorvid_SystemWidget.h"

#include <QGridLayout>

namespace Gorvid {

Gorvid_SystemSetting::Gorvid_SystemSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

QWidget* Gorvid_SystemSetting::createEditor()
{
    return new Gorvid_SystemWidget;
}

QLayout* Gorvid_SystemSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

void Gorvid_SystemSetting::workingTreeReplaced(QWidget* editor)
{
    static_cast<Gorvid_SystemWidget*>(editor)->workingTreeReplaced();
}

void Gorvid_SystemSetting::readEditor(QWidget* editor, const QString&)
{
    static_cast<Gorvid_SystemWidget*>(editor)->readConfig();
}

bool Gorvid_SystemSetting::writeEditor(QWidget* editor, const QString&)
{
    return static_cast<Gorvid_SystemWidget*>(editor)->writeConfig();
}

QStringList Gorvid_SystemSetting::packageFolders() const
{
    const auto* editor = static_cast<const Gorvid_SystemWidget*>(builtEditor());
    // Before the editor has been built there is nothing to package, so the list is empty.
    return editor ? editor->packageFolders() : QStringList();
}

bool Gorvid_SystemSetting::editorSaved(QWidget* editor) const
{
    return static_cast<Gorvid_SystemWidget*>(editor)->isSaved();
}

} // namespace Gorvid
