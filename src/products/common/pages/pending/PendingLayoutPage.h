#pragma once
// A stand-in for a product's "Layout Setting" page until its home-screen
// editor is built: the signals and slots the product page wires to the menu
// and the wallpapers, none of which does anything yet.

#include "PendingPage.h"
#include "Setting.h"

#include <QSize>

class PendingLayoutPage : public PendingPage<Setting>
{
    Q_OBJECT
public:
    using PendingPage<Setting>::PendingPage;

signals:
    void appletChanged(QString name, bool placed);
    void menuIconCheckStateChanged(QString funcName, bool checked);
    void screenCountConfig(int count);
    void homeScreenConfig(int index);

public slots:
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);
};
