// Gorvid: glyphs on discs in the menu and on the Config Setting tab; applets
// as titled panels at the sizes the layout editor gives them while dragged
// and, in the palette, of the cells they cover (the built-in catalogue
// offers none, a catalogue that does finds them).
// The layout editor's frame and dock keys are Fenzic's, its home screen is
// drawn from its own cells; the settings pictures come with those pages.
#include "ProductArt.h"

#include "GorvidLayoutProfile.h"

namespace art {

namespace {

const Applet kDrags[] = {
    {"MPK(6X1) applet", {420, 178}},
    {"MPK(4X1) applet", {340, 180}},
    {"MPK(2X1) applet", {160, 179}},
    {"DigitalClock applet", {250, 110}},
    {"AnalogClock applet", {160, 109}},
    {"Calendar applet", {160, 180}},
    {"Music applet", {340, 90}},
    {"SystemSettings(5X1) applet", {249, 55}},
    {"SystemSettings(3X1) applet", {160, 55}},
    {"RSSNews applet", {250, 179}},
    {"Bookmarks(3X2) applet", {250, 110}},
    {"WeatherForecast applet", {250, 180}},
    {"Account(6X1) applet", {429, 180}},
    {"Account(4X1) applet", {429, 120}},
    {"Account(2X1) applet", {250, 120}},
};

} // namespace

ProductArt gorvidArt()
{
    return {
        QStringLiteral("Gorvid"),
        {glyphDisc,
         // Applets in the palette: a titled panel of 48 by 34 pixels per cell covered.
         [](const QString& name, const QSize& cells, const AppletLabel& label) {
             return titledPanel(name, QSize(cells.width() * 48, cells.height() * 34), label);
         },
         [] { return glyphDisc(QStringLiteral("ThirdApp"), 72); },
         {"Contacts", "System", "Peripheral", "AudioVideo", "Other"}},
        {{},
         titledPanel,
         {std::begin(kDrags), std::end(kDrags)},
         nullptr,
         QColor(52, 70, 110),
         QColor(18, 24, 44)},
        {},
        &gorvidLayoutProfile(),
    };
}

} // namespace art
