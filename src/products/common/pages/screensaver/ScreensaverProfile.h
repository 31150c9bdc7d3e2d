#pragma once
// What a product's screensaver page offers: its choice lists, each entry with
// the value that the file stores for it, the picture folder's name in the
// package and its size limit.

#include <QList>
#include <QString>

struct ScreensaverChoice
{
    const char* text;  // untranslated; shown translated in the page's context
    const char* value; // what screensaver_config.xml holds for it
};

struct ScreensaverProfile
{
    QList<ScreensaverChoice> sources; // the picture source ("type")
    int localSource = 1;              // index of "Local Pictures"
    int internetSource = 2;           // index of "Internet Pictures"
    QList<ScreensaverChoice> timeouts;
    QList<ScreensaverChoice> lcdOffTimes;
    QList<ScreensaverChoice> intervals;
    QString folderName;     // the copy of the user's folder inside the package
    qint64 folderLimit = 0; // bytes; a folder of exactly this size is accepted
    bool orientation = true; // the "Landscape screen:" row and its forceOrientation element

    // The lists, picture folder and limit the products share.
    static ScreensaverProfile standard();
};
