#pragma once
// The APK files of further applications in the working tree: tmpDir/apk
// travels in the package; tmpDir/apkTmp holds the files of deleted entries
// until the next save discards them or the next reading of menu.xml brings
// them back. Every name must be a bare file name (names come from menu.xml);
// anything else is refused and no file is touched. Two entries may share one
// file, and no operation here ever drops a file that another name still
// stands for.

#include <QString>

class ThirdAppStore
{
public:
    static QString apkFolder();  // tmpDir + "/apk"
    static QString parkFolder(); // tmpDir + "/apkTmp"

    // The file an entry's APK name stands for: ".apk" appended unless the
    // name holds it somewhere already.
    static QString fileNameOf(const QString& apkName);
    // An imported file's entry name: every ".apk" removed.
    static QString entryNameOf(const QString& fileName);

    // Copies the APK at sourcePath into the apk folder and returns the file
    // name it lies under there: the source's name, made to match its entry
    // name (entryNameOf + ".apk"). When another file has that name, in apk or
    // parked, the first free "<entry>_2.apk", "<entry>_3.apk", ...; a file
    // with the same content (the source itself, say) is shared instead of
    // copied. An empty name, with *error, when nothing could be stored.
    static QString store(const QString& sourcePath, QString* error);
    // Moves fileName from apk to apkTmp, replacing an older parked file.
    static bool park(const QString& fileName);
    // Moves fileName back from apkTmp to apk when it is parked there; true
    // when it lies in apk afterwards.
    static bool restore(const QString& fileName);
    // Discards every parked file.
    static void removeParked();
};
