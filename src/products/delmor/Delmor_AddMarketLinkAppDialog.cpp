/*
 * Runs the shared market-link dialog in the Delmor_AddMarketLinkAppDialog translation context; the
 * table below is read only by the translation tools and carries the dialog's texts, the
 * application uri label among them.
 */
#include "Delmor_AddMarketLinkAppDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kDelmorMarketTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Browse"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Application uri:"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Add"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Close"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Add Market Application"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Delmor_AddMarketLinkAppDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// The literal context must match the table's; it is not taken from the meta-object here.
Delmor_AddMarketLinkAppDialog::Delmor_AddMarketLinkAppDialog(QWidget* parent)
    : MarketLinkDialog("Delmor_AddMarketLinkAppDialog", parent)
{
}
