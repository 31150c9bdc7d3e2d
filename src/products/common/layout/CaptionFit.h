#pragma once
// The white captions under pictures in the palette and on the home screens:
// 12 pixels high, or smaller where a name would otherwise wrap past its
// label or run past its sides.

#include <QRect>
#include <QString>

class QLabel;

namespace CaptionFit {

// The style sheet that shows text whole inside room (in the caption's own
// coordinates); a word longer than the line is not broken.
QString styleFor(const QLabel* caption, const QString& text, const QRect& room);

} // namespace CaptionFit
