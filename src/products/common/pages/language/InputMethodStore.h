#pragma once
// The APKs of imported input methods in the working tree: input_method (what
// the package carries) and IMTmp (those removed since the last save, kept
// there so that Undo can bring them back). Every name must be a bare file
// name; anything else is refused, so no package can reach outside ./tmp.

#include <QString>
#include <QStringList>

class InputMethodStore
{
public:
    static QString folder();  // tmpDir + "/input_method"
    static QString parking(); // tmpDir + "/IMTmp"
    static QString pathOf(const QString& fileName);

    // File names in input_method, sorted.
    static QStringList files();
    // Copies source into input_method under fileName, replacing a file there.
    static bool add(const QString& source, const QString& fileName);
    // Deletes input_method/fileName.
    static bool remove(const QString& fileName);
    // Moves input_method/fileName into IMTmp.
    static bool park(const QString& fileName);
    // Moves every parked APK back; one of the same name already in
    // input_method is kept and the parked one dropped.
    static void unpark();
    // Drops every parked APK for good.
    static void dropParked();
};
