#pragma once
// The thirteen applets of the Corvad home screens, in palette and bit order:
// the name layout_config.xml gives them, the caption the palette and the
// screens show, their pictures, the menu entry that loads them, their bit of
// Corvad::flagApplet and how many copies the screens take.

#include <QString>
#include <QVector>

struct CorvadApplet
{
    const char* name;        // element name in layout_config.xml; ":/corvad/icon/" + name + ".png" is placed
    const char* displayName; // source text, translated in "DragWidget" and "DropWidget"
    const char* funcName;    // the menu entry; ":/corvad/icon/" + funcName + ".png" is the palette icon
    int bit;
    int maxCopies;

    QString placedPicture() const;
    QString paletteIcon() const;
};

namespace CorvadApplets {

const QVector<CorvadApplet>& all();
// The row of that layout name (exact); -1 when there is none.
int rowOfName(const QString& name);
// The row whose caption, translated in context, equals text; -1 when none.
int rowOfCaption(const char* context, const QString& text);

} // namespace CorvadApplets
