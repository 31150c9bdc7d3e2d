#pragma once
// What the Gorvid settings forms share: lists refilled in the form's
// translation context, and values read from their files, where an index the
// list does not have keeps the choice (so no save writes -1).

#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QWidget;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace GorvidForm {

using Items = QList<const char*>;
// Form rows: a label and its control.
using Rows = QList<QPair<QWidget*, QWidget*>>;

// Fills box with items translated in context, keeping its current index (the
// first item in an empty box).
void fill(QComboBox* box, const Items& items, const char* context);
// The element's text as a decimal number; a text that is no number is 0.
int number(QXmlStreamReader& r);
// Makes index current when box has it; otherwise keeps the choice, with one
// line on standard error.
void choose(QComboBox* box, int index);
// Lays rows into grid from row 0: labels in column 0, controls in column 1.
void addRows(QGridLayout* grid, const Rows& rows);
// Gives group a grid of rows (and the minimum width, when not 0).
void layRows(QGroupBox* group, const Rows& rows, int minimumWidth = 0);
// A text element holding a number.
void writeNumber(QXmlStreamWriter& w, const char* name, int value);

} // namespace GorvidForm
