#pragma once
// The screensaver's picture folder: measuring a folder the user chose and
// bringing it into the package. Links are never followed, and the copy
// already in the package is replaced only once the new one is complete.

#include <QString>

class ScreensaverFolder
{
public:
    // Bytes of the non-hidden files under path, at every depth, hidden
    // folders and links left out. Counting stops as soon as the total is over
    // limit, so the result is then some value above limit.
    static qint64 size(const QString& path, qint64 limit);
    // Copies source into a fresh folder beside target, then puts it in
    // target's place. When source is no readable folder or the copy cannot be
    // made, target stays as it was and the result is false.
    static bool replaceCopy(const QString& source, const QString& target);
};
