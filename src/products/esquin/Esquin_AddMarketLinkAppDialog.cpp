/*
 * Runs the shared market-application dialog in the Esquin_AddMarketLinkAppDialog context. Its
 * texts, including the "Application uri:" field, are listed there for the translators.
 */
#include "Esquin_AddMarketLinkAppDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kEsquinMarketTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Browse"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Application uri:"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Add"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Close"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Add Market Application"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Esquin_AddMarketLinkAppDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// The context is given as a literal, so it must stay identical to the one used in
// kEsquinMarketTexts.
Esquin_AddMarketLinkAppDialog::Esquin_AddMarketLinkAppDialog(QWidget* parent)
    : MarketLinkDialog("Esquin_AddMarketLinkAppDialog", parent)
{
}
