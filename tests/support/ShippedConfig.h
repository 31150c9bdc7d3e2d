#pragma once
// The program's config/ as it ships (the sources' config/), copied into the
// test's working directory for the pages that take pictures from there.
// Header only: VC_SOURCE_DIR is defined for each test executable.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// Copies the shipped files matching nameFilter into ./config, replacing
// what is there; false when one cannot be copied.
inline bool installShippedConfig(const QString& nameFilter)
{
    const QDir shipped(QStringLiteral(VC_SOURCE_DIR "/config"));
    if (!QDir().mkpath(QStringLiteral("config")))
        return false;
    const QStringList names = shipped.entryList({nameFilter}, QDir::Files);
    for (const QString& name : names) {
        const QString target = QStringLiteral("config/") + name;
        QFile::remove(target);
        if (!QFile::copy(shipped.filePath(name), target))
            return false;
    }
    return !names.isEmpty();
}

// For a suite's initTestCase: the suites that save and open real packages
// skip as a whole where 7z is missing, and need every product's config.
inline void needArchiverAndShippedConfig()
{
    if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
        QSKIP("7z is not installed");
    QVERIFY(installShippedConfig(QStringLiteral("*")));
}
