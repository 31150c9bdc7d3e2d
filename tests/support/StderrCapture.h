#pragma once
// Redirects the process's standard error into a temporary file while it
// lives, so tests can check the exact error lines the program prints and
// keep thousands of expected failures off the console. Sanitizer reports still
// reach the real standard error.

#include <QByteArray>

class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written since the capture began or since the last take.
    QByteArray take();

private:
    int m_savedFd = -1;
    int m_fileFd = -1;
};
