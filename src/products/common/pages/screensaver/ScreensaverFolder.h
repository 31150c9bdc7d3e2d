#pragma once
// The screensaver's picture folder: bringing a folder the user chose (and
// ChosenFolder judged) into the package. Links are never followed, and the
// copy already in the package is replaced only once the new one is complete.

#include <QString>

class ScreensaverFolder
{
public:
    // Copies source into a fresh folder beside the working tree, then puts it
    // in target's place. When source is no readable folder, holds target or
    // lies in it, or the copy cannot be made, target stays as it was and the
    // result is false.
    static bool replaceCopy(const QString& source, const QString& target);
};
