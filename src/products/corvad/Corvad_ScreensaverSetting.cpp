/*
 * Binds the screensaver page to screensaverConfigFile and gives its holder a grid layout. It
 * relays the editor's screensaverChanged, with its picture-source bits, as this Setting's own
 * signal.
 */
#include "Corvad_ScreensaverSetting.h"

#include "CorvadModule.h"
#include "Log.h"

#include <QGridLayout>

namespace Corvad {

ScreensaverSetting::ScreensaverSetting(QString path, QString pageTitle)
    : ConfigPageSetting(std::move(path), std::move(pageTitle), &screensaverConfigFile)
{
}

ScreensaverSetting::~ScreensaverSetting()
{
    qCDebug(lcProducts) << "delete ScreensaverSetting";
}

QLayout* ScreensaverSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

void ScreensaverSetting::wireEditor(QWidget* editor)
{
    connect(static_cast<ScreensaverWidget*>(editor), &ScreensaverWidget::screensaverChanged, this,
            &ScreensaverSetting::screensaverChanged);
}

} // namespace Corvad
