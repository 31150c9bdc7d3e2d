#pragma once
// Names inside the Askel package that an opened package may give the pages
// for their copies (a custom layout file, a screen-saver folder, a
// background picture): only bare names of the pages' own copies, never a
// page file or a folder the program keeps in the working tree.

#include <QString>

namespace AskelPackageNames {

// A page file or a folder the program itself keeps in the working tree.
bool isReserved(const QString& name);
// A bare name that is not reserved.
bool isCopyName(const QString& name);
// A copy name of an entry of the working tree that is no link; folder
// chooses whether it must be a folder or a file.
bool isExistingCopy(const QString& name, bool folder);

} // namespace AskelPackageNames
