#pragma once
// Collects what the code under test writes to standard error (the error
// lines readers print go straight to the stream, not through Qt's logging).

#include <QString>
#include <QTemporaryFile>

class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Stops capturing and returns everything captured.
    QString text();

private:
    void restore();

    QTemporaryFile m_file;
    int m_saved = -1;
};
