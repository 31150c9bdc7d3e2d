/*
 * Points descriptor 2 at a temporary file until text() or the destructor. restore() flushes first,
 * puts the saved descriptor back, and sets m_saved to -1 so it runs once.
 */
#include "StderrCapture.h"

#include <cstdio>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    m_file.open();
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    ::dup2(m_file.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    restore();
}

QString StderrCapture::text()
{
    restore();
    m_file.seek(0);
    return QString::fromLocal8Bit(m_file.readAll());
}

void StderrCapture::restore()
{
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
}
