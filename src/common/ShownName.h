#pragma once
// Names in messages: a file name may hold characters that do not show, or
// that move or hide the text around them (control characters, direction
// overrides, zero-width characters). A box shows such a name as something
// else, and the user cannot find the file. Here they become escapes ("\x7f",
// "\u202e"); every other character stays as it is.

#include <QString>

// A name (a file's, a path, an entry's) for a message: every such character
// escaped, line breaks too.
QString shownName(const QString& name);

// A whole message: the same, but its own line breaks ("\n") stay. A name
// inside it that holds a line break must have gone through shownName.
QString shownText(const QString& text);
