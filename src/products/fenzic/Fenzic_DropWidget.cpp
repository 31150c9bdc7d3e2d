#include "Fenzic_DropWidget.h"

#include "FenzicLayoutProfile.h"
#include "Fenzic_DropIcon.h"

namespace {
// The fixed account applet stands at this place on every screen and owns
// the columns up to maxX.
const QPoint kAccountPosition(16, 0);
const int kAccountColumnsMaxX = 109;
} // namespace

Fenzic_DropWidget::Fenzic_DropWidget(QWidget* parent) : HomeScreenGrid(fenzicLayoutProfile(), parent)
{
    retranslate();
    loadDefaultLayout();
}

QString Fenzic_DropWidget::fixedAccountApplet()
{
    return QStringLiteral("Account(Fixed) applet");
}

HomeScreenIcon* Fenzic_DropWidget::createIcon(const QString& matchText, const QString& displayText,
                                              const QString& type, const QPixmap& pixmap)
{
    return new Fenzic_DropIcon(matchText, displayText, type, pixmap, this);
}

void Fenzic_DropWidget::clearAccountColumns()
{
    const int cleared =
        discardIcons([](HomeScreenIcon* icon) { return icon->position().x() <= kAccountColumnsMaxX; });
    if (cleared > 0)
        markUnsaved();
}

bool Fenzic_DropWidget::dropSpecial(const LayoutDragPayload& payload, const QString& kind,
                                    HomeScreenIcon* ownSource, Qt::DropAction proposed, DropResult& result)
{
    if (payload.matchText != fixedAccountApplet())
        return false;
    clearAccountColumns();
    // One copy per existing screen: copies on screens the editor does not
    // have would raise the screen count when the package is read back.
    for (int i = 0; i < screenCount(); ++i)
        placeIcon(payload.matchText, payload.displayText, kind, payload.pixmap, i, kAccountPosition);
    result.accepted = true;
    result.action = ownSource ? Qt::MoveAction : proposed;
    return true;
}

void Fenzic_DropWidget::iconDeletedByUser(HomeScreenIcon* icon)
{
    if (icon->matchText() == fixedAccountApplet())
        clearAccountColumns();
}

void Fenzic_DropWidget::screenAdded(int screenIndex)
{
    // A new screen gets the fixed account applet too, when the others have it.
    for (HomeScreenIcon* icon : icons()) {
        if (icon->matchText() == fixedAccountApplet() && !icon->isMoved()) {
            placeIcon(icon->matchText(), icon->displayText(), icon->type(), icon->pixmap(), screenIndex,
                      kAccountPosition);
            return;
        }
    }
}

// For the translators: texts shown through the shared grid.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Right-click restore default"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget",
                      "The applet need to be loaded first.Are you sure to load the applet?"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Ok"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Cancel"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Desktop"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "No more room on this Home screen."),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Custom menu"),
    QT_TRANSLATE_NOOP("Fenzic_DropWidget", "Menu items can\xe2\x80\x99t be repeated."),
};
