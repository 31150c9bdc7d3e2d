/*
 * Defines VC_TEST_MAIN, which builds main for one test class. It keeps any QT_QPA_PLATFORM already
 * set and otherwise chooses offscreen. It then creates the application, moves into a new temporary
 * directory, and runs the class through QTest::qExec.
 */
#pragma once
// Test entry point: every test runs in its own empty working directory,
// because the program resolves ./tmp, ./config and friends relative to it.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The platform must be set before QApplication is built. The test object is made only after the
// directory change, so even its constructor sees the empty directory. Exit code 2 means no working
// directory could be entered. The directory is removed when workDir goes out of scope.
#define VC_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()                            \
                                       ? QByteArray("offscreen")                                   \
                                       : qgetenv("QT_QPA_PLATFORM"));                              \
        QApplication app(argc, argv);                                                              \
        QTemporaryDir workDir;                                                                     \
        if (!workDir.isValid() || !QDir::setCurrent(workDir.path()))                               \
            return 2;                                                                              \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
