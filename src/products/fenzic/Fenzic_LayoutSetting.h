#pragma once
// The home-screen layout page.
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

namespace Fenzic {

class Fenzic_LayoutSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_LayoutSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;

signals:
    void appletChanged(QString name, bool placed);
    void menuIconCheckStateChanged(QString funcName, bool checked);
    void screenCountConfig(int count);
    void homeScreenConfig(int index);
    void signalMenuType(int type);

public slots:
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);
};

} // namespace Fenzic
