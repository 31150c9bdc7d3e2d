/*
 * Both slots ignore their arguments and only write a debug line to lcProducts; nothing else
 * happens.
 */
#include "PendingLayoutPage.h"

#include "Log.h"

void PendingLayoutPage::addThirdPartyAppFinished(QString, QString, QString, QSize)
{
    qCDebug(lcProducts) << "enter in ThirdPartAppFinished Slot";
}

void PendingLayoutPage::delThirdPartyAppFinished(QString, QString, QString)
{
    qCDebug(lcProducts) << "enter in delThirdPartyAppFinished slot";
}
