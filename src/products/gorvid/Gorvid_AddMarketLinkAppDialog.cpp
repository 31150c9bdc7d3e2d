/*
 * Runs the shared market-link dialog under the Gorvid_AddMarketLinkAppDialog context; the array is
 * never read and only marks the texts.
 */
#include "Gorvid_AddMarketLinkAppDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kGorvidMarketTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Browse"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Application uri:"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Add"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Close"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Add Market Application"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Gorvid_AddMarketLinkAppDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// Passes the context as a literal, so renaming the class does not move the texts to a new context.
Gorvid_AddMarketLinkAppDialog::Gorvid_AddMarketLinkAppDialog(QWidget* parent)
    : MarketLinkDialog("Gorvid_AddMarketLinkAppDialog", parent)
{
}
