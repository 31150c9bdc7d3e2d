#pragma once
// Gets an APK's AndroidManifest.xml as XML text: only that entry is unpacked,
// into a fresh temporary folder that goes away afterwards, and the binary
// XML is converted by the decoder. An APK that is no zip, or holds more than
// one manifest, is refused. Failures print the program's error lines on
// standard error.

#include <QString>

class ApkManifestReader
{
public:
    // A manifest larger than this is refused rather than unpacked or read into memory.
    static constexpr qint64 MaxManifestSize = 16 * 1024 * 1024;

    static bool readFromApk(const QString& apkPath, QString* xmlText);
    // Converts a binary AndroidManifest.xml file.
    static bool decodeFile(const QString& manifestPath, QString* xmlText);
};
