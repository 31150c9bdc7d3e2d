#pragma once
// The APK files the shared import tests keep, for the product tests that
// import them too. Header only: VC_SOURCE_DIR is defined for each test
// executable.

#include <QString>

inline QString apkFixture(const char* name)
{
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/apk/testdata/") + QLatin1String(name);
}
