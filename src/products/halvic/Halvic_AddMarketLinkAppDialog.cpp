/*
 * Gives the shared market-link dialog Halvic's translation context. The array is never read at run
 * time. It only lets the translation tools collect the dialog's texts, including the application
 * URI field, under that context.
 */
#include "Halvic_AddMarketLinkAppDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kHalvicMarketTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Browse"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Application uri:"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Add"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Close"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Add Market Application"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Halvic_AddMarketLinkAppDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// The base receives the same context string as the array. A rename has to change both, or the
// collected translations stop matching.
Halvic_AddMarketLinkAppDialog::Halvic_AddMarketLinkAppDialog(QWidget* parent)
    : MarketLinkDialog("Halvic_AddMarketLinkAppDialog", parent)
{
}
