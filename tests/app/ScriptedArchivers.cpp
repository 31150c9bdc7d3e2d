/*
 * Writes an owner-only executable shell script that exits 2 when its first argument is a, and
 * otherwise runs 7z with every argument.
 */
#include "ScriptedArchivers.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>

QString archiverThatCannotPack()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("cannot-pack.sh"));
    writeFile(path, "#!/bin/sh\n[ \"$1\" = a ] && exit 2\nexec 7z \"$@\"\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
