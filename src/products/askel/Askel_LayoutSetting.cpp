#include "Askel_LayoutSetting.h"

#include "Log.h"

#include <QGridLayout>

namespace Askel {

Askel_LayoutSetting::~Askel_LayoutSetting()
{
    // Named after the editor, as the page's teardown trace always has been.
    qCDebug(lcProducts) << "delete Askel_LayoutWidget";
}

QLayout* Askel_LayoutSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

} // namespace Askel
