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
    emit flagConfigChanged();
}

// Undo rereads the same file, which may disable pages as an Open does.
void SystemSetting::setFormerValues()
{
    PageSetting::setFormerValues();
    emit flagConfigChanged();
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
