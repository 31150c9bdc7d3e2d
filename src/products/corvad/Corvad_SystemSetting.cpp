/*
 * Runs the system page on its file through SystemWidget. After the base rereads the former file,
 * or restores former values on Undo, it emits flagConfigChanged so the Config Setting tab follows.
 * m_announcing makes pageChoiceChanged ignore the box changes that the announcement itself causes.
 */
#include "Corvad_SystemSetting.h"

#include "CorvadModule.h"
#include "Log.h"

#include <QGridLayout>

namespace Corvad {

SystemSetting::SystemSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), &settingsConfigFile)
{
}

SystemSetting::~SystemSetting()
{
    qCDebug(lcProducts) << "delete SystemSetting";
}

QLayout* SystemSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

void SystemSetting::readFormerConfigFile()
{
    PageSetting::readFormerConfigFile();
    announceFlags();
}

// Undo rereads the same file, which may disable pages as an Open does.
void SystemSetting::setFormerValues()
{
    PageSetting::setFormerValues();
    announceFlags();
}

void SystemSetting::announceFlags()
{
    // True only during the emit, so a slot reacting synchronously and calling back
    // pageChoiceChanged is not treated as an edit.
    m_announcing = true;
    emit flagConfigChanged();
    m_announcing = false;
}

void SystemSetting::pageChoiceChanged()
{
    if (!m_announcing)
        systemWidget()->pageChoiceChanged();
}

void SystemSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<SystemWidget*>(editor)->readFile(path);
}

bool SystemSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<SystemWidget*>(editor)->writeFile(path);
}

} // namespace Corvad
