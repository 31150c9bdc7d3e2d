/*
 * Edits the Fenzic home-screen grid through the shared grid base and keeps the fixed account
 * applet in step across screens. A drop whose match text is that applet's replaces the normal
 * drop: icons in the columns up to kAccountColumnsMaxX are discarded and one copy is placed at
 * kAccountPosition on each screen. Deleting a copy clears those columns again, and a newly added
 * screen receives a copy cloned from an unmoved one. The translator arrays are only markers and
 * are not read at run time.
 */
#include "Fenzic_DropWidget.h"

#include "FenzicLayoutProfile.h"

namespace {
// The fixed account applet stands at this place on every screen and owns
// the columns up to maxX.
const QPoint kAccountPosition(16, 0);
// An icon counts as in the account columns when its x is at most 109: one at x 16 is discarded,
// one at x 110 stays.
const int kAccountColumnsMaxX = 109;
} // namespace

// Both calls run in the body after the base is built, so any virtual hook they reach, such as
// dropSpecial or screenAdded, dispatches to this class.
Fenzic_DropWidget::Fenzic_DropWidget(QWidget* parent) : HomeScreenGridOf(fenzicLayoutProfile(), parent)
{
    retranslate();
    loadDefaultLayout();
}

// The match text that marks the fixed account applet; dropSpecial, iconDeletedByUser and
// screenAdded all compare against it, so changing it changes what all three recognise.
QString Fenzic_DropWidget::fixedAccountApplet()
{
    return QStringLiteral("Account(Fixed) applet");
}

void Fenzic_DropWidget::clearAccountColumns()
{
    // The predicate tests x only, so icons in those columns are taken whatever screen they stand
    // on; the return value is read as the number removed.
    const int cleared =
        discardIcons([](HomeScreenIcon* icon) { return icon->position().x() <= kAccountColumnsMaxX; });
    // Only a real removal marks the layout unsaved; a sweep that finds nothing, e.g. on a grid
    // with empty account columns, leaves the saved state as it was.
    if (cleared > 0)
        markUnsaved();
}

// Returns false to let the base handle every payload except the fixed account applet; returning
// true means the drop was handled here and result has been filled.
bool Fenzic_DropWidget::dropSpecial(const LayoutDragPayload& payload, const QString& kind,
                                    HomeScreenIcon* ownSource, Qt::DropAction proposed, DropResult& result)
{
    if (payload.matchText != fixedAccountApplet())
        return false;
    // Clearing first removes earlier copies, which stand at x 16 inside the columns, and whatever
    // else is there, so the copies placed below do not pile on old ones.
    clearAccountColumns();
    // One copy per existing screen: copies on screens the editor does not
    // have would raise the screen count when the package is read back.
    for (int i = 0; i < screenCount(); ++i)
        placeIcon(payload.matchText, payload.displayText, kind, payload.pixmap, i, kAccountPosition);
    // A drop that came from this grid itself (ownSource set) is reported as a move; a drop from
    // elsewhere keeps the action the drag proposed.
    result.accepted = true;
    result.action = ownSource ? Qt::MoveAction : proposed;
    return true;
}

// Since every copy is placed at x 16, clearing the account columns after one copy is deleted also
// takes away the copies on the other screens.
void Fenzic_DropWidget::iconDeletedByUser(HomeScreenIcon* icon)
{
    if (icon->matchText() == fixedAccountApplet())
        clearAccountColumns();
}

// Clones the first suitable existing copy, taking its match text, caption, type and pixmap, so the
// new screen's copy matches the others.
void Fenzic_DropWidget::screenAdded(int screenIndex)
{
    // A new screen gets the fixed account applet too, when the others have it.
    for (HomeScreenIcon* icon : icons()) {
        // A copy whose isMoved() is true is not used as the model.
        if (icon->matchText() == fixedAccountApplet() && !icon->isMoved()) {
            placeIcon(icon->matchText(), icon->displayText(), icon->type(), icon->pixmap(), screenIndex,
                      kAccountPosition);
            // Returning after one placement gives the new screen a single copy; if no unmoved copy
            // exists the loop just ends and the screen stays without one.
            return;
        }
    }
}

// For the translators: texts shown through the shared grid.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Right-click restore default"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget",
                      "The applet need to be loaded first.Are you sure to load the applet?"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "OK"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Cancel"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Desktop"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "No more room on this Home screen."),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Custom menu"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Menu items can\xe2\x80\x99t be repeated."),
};

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Settings"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Call History"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Phone"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "SMS"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "PNP"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Music"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Email"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Browser"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Clock"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Backup"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Camera"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Conf"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "FTPServer"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "MPK"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "MPK(3X4)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "MPK(2X4)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "MPK(4X4)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "SystemSettings(5X1)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "SystemSettings(3X1)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "PhoneWidget"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Bookmarks(2X2)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "WeatherForecast"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Account(4X3)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Account(4X2)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Account(2X2)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Account(Fixed)"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Search"),
};
