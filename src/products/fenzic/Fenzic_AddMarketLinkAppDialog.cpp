/*
 * Gives the shared market-link dialog Fenzic's translation context. The array only files the
 * dialog's texts under that context for the translation tools.
 */
#include "Fenzic_AddMarketLinkAppDialog.h"

#include <QCoreApplication>

namespace {
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Browse"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Application uri:"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Add"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Close"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Add Market Application"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Fenzic_AddMarketLinkAppDialog", "Image File(*.png *.jpg *.bmp)"),
};
} // namespace

// The string passed to MarketLinkDialog is the context the texts above use, so a change to one
// needs the same change to the other.
Fenzic_AddMarketLinkAppDialog::Fenzic_AddMarketLinkAppDialog(QWidget* parent)
    : MarketLinkDialog("Fenzic_AddMarketLinkAppDialog", parent)
{
}
