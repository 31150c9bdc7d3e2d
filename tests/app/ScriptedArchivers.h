#pragma once
// Archivers a test puts in the real one's place (setArchiverProgram), as
// shell scripts in the working directory around the real 7z.

#include <QString>

// Writes no zip but unpacks as the real one does: a save fails, and what a
// later Undo unpacks is still there to read.
QString archiverThatCannotPack();
