// Gorvid: glyphs on discs in the menu and on the Config Setting tab. Its
// layout and settings pictures come with those pages.
#include "ProductArt.h"

namespace art {

ProductArt gorvidArt()
{
    return {
        QStringLiteral("Gorvid"),
        {glyphDisc,
         nullptr,
         [] { return glyphDisc(QStringLiteral("ThirdApp"), 72); },
         {"Contacts", "System", "Peripheral", "AudioVideo", "Other"}},
        {},
        {},
    };
}

} // namespace art
