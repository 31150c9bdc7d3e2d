#pragma once
// The Halvic layout page ("Layout Setting"), a stand-in until its home-screen
// editor is built: it has the signals the page wires to the menu and the
// wallpapers.

#include "HalvicPendingPage.h"
#include "Setting.h"

#include <QSize>

namespace Halvic {

class Halvic_LayoutSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_LayoutSetting(QString filePath, QString title);

signals:
    void appletChanged(QString name, bool placed);
    void menuIconCheckStateChanged(QString funcName, bool checked);
    void screenCountConfig(int count);
    void homeScreenConfig(int index);

public slots:
    // An application the menu imported, or deleted; the layout editor puts
    // it on or takes it off its palette.
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);
};

} // namespace Halvic
