/*
 * Profile lookups are linear scans of small tables and slot lists. Caption lookup tries the item
 * table before the applet table. Dock slot lookups by class or position return -1 when nothing
 * matches. nameResources builds the resource paths from the product name, and useFiveByThreeEditor
 * overwrites the default 6 by 4 geometry with the 5 by 3 editor's values.
 */
#include "LayoutProfile.h"

QString LayoutProfile::lookup(const LayoutCaptionTable& table, const QString& key)
{
    for (const auto& row : table) {
        // The first matching row wins, so for a duplicated key only its earliest entry is ever
        // returned.
        if (row.first == key)
            return row.second;
    }
    return QString();
}

QString LayoutProfile::captionSource(const QString& name) const
{
    const QString item = lookup(itemCaptions, name);
    // The test is isNull rather than isEmpty, so an item row holding an empty text still hides an
    // applet row with the same key.
    return item.isNull() ? lookup(appletCaptions, name) : item;
}

int LayoutProfile::dockSlotAtX(int x) const
{
    for (int i = 0; i < dockSlots.size(); ++i) {
        if (x <= dockSlots.at(i).dropMaxX)
            return i;
    }
    // Slots must be ordered by rising dropMaxX. With limits 100 and 200, x 150 gives slot 1 and x
    // 250 also falls back to slot 1; with no slots the result is -1.
    return dockSlots.size() - 1;
}

int LayoutProfile::dockSlotOfClass(const QString& className) const
{
    for (int i = 0; i < dockSlots.size(); ++i) {
        if (dockSlots.at(i).className == className)
            return i;
    }
    return -1;
}

int LayoutProfile::dockSlotAtPosition(int position) const
{
    for (int i = 0; i < dockSlots.size(); ++i) {
        if (dockSlots.at(i).position == position)
            return i;
    }
    return -1;
}

void LayoutProfile::nameResources(const QString& product)
{
    // Each resource name embeds the product, for example ":/Fenzic_menuAll.xml"; the two
    // configuration file names do not.
    catalogueResource = QStringLiteral(":/%1_menuAll.xml").arg(product);
    defaultLayoutResource = QStringLiteral(":/%1_launcher_default.xml").arg(product);
    picturePrefix = QStringLiteral(":/menuicon/%1_").arg(product);
    importedAppPicture = QStringLiteral(":/menuicon/%1_ThirdApp.png").arg(product);
    desktopConfigFileName = QStringLiteral("desktop_config.xml");
    backgroundConfigFileName = QStringLiteral("background_config.xml");
    linkPictureFolder = QStringLiteral("./config/");
}

void LayoutProfile::useFiveByThreeEditor()
{
    // The rows fit the bottom limit exactly: 5 + 3 × 65 = 200, equal to placeMaxBottom and
    // dockBoundaryY, so any drop below the last row goes to the dock.
    gridSize = QSize(480, 250);
    cellOrigin = QPoint(15, 5);
    cellSize = QSize(95, 65);
    columns = 5;
    rows = 3;
    columnMajor = true;
    placeMaxRight = 480;
    placeMaxBottom = 200;
    dockBoundaryY = 200;
    // Only a picture of exactly 72 by 72 is counted as 60 by 60 for placement; other sizes count
    // as they are.
    shrinkFrom = QSize(72, 72);
    shrinkTo = QSize(60, 60);

    // Later parts lie above earlier ones: the page list covers the bar's
    // right end, the grid the bar's lowest two pixel rows.
    frame.benchBar = QPoint(90, 64);
    frame.grid = QPoint(90, 86);
    frame.palette = QRect(90, 336, 480, 80);
    frame.pageList = QRect(570, 64, 141, 352);
    palette.size = QSize(480, 80);
    palette.appsPerPage = 5;
    palette.appletsPerPage = 4;
    palette.firstAppX = 40;
    palette.appStep = 80;
    palette.firstAppletX = 55;
    palette.appletStep = 95;
    palette.leftArrow = QRect(0, 0, 40, 80);
    palette.rightArrow = QRect(440, 0, 40, 80);
    paletteEntry.appSize = QSize(80, 80);
    paletteEntry.appPicture = QRect(16, 24, 48, 48);
    paletteEntry.appCaption = QRect(0, 0, 80, 24);
    paletteEntry.appletSize = QSize(100, 80);
    paletteEntry.appletPicture = QRect(20, 24, 60, 50);
    paletteEntry.appletCaption = QRect(0, 0, 100, 20);
    paletteEntry.retranslatedCaptionStrip = QStringLiteral("applet");
    screenList.firstThumbnailY = 72;
    screenList.upButtonY = 47;
    screenList.downButtonY = 326;
}
