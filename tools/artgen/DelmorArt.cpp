// Delmor: glyphs on rounded tiles in the menu, applets as boards of their
// catalogue cells. Its layout and settings pictures come with those pages.
#include "ProductArt.h"

namespace art {

ProductArt delmorArt()
{
    return {
        QStringLiteral("Delmor"),
        {glyphTile, cellBoard, [] { return glyphTile(QStringLiteral("ThirdApp"), 72); }, {}},
        {},
        {},
    };
}

} // namespace art
