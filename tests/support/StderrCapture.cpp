/*
 * Points descriptor 2 at an unlinked temporary file while the object lives, and puts the saved
 * descriptor back on destruction. take reads the file from its start and then empties it. If the
 * file cannot be made, nothing is redirected and take returns empty.
 */
#include "StderrCapture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// A duplicate of the real standard error kept open for the process's life, for
// sanitizer reports raised while a capture is active.
int realStderr()
{
    static const int fd = dup(STDERR_FILENO);
    return fd;
}
} // namespace

StderrCapture::StderrCapture()
{
    fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
    // This duplicate is made before the redirect below, so it still refers to the real stderr and
    // sanitizer reports bypass the capture file.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(intptr_t(realStderr())));
#else
    realStderr();
#endif
    char path[] = "/tmp/vc-stderr-XXXXXX";
    m_fileFd = mkstemp(path);
    if (m_fileFd < 0)
        return;
    // Unlinked at once, the file exists only through m_fileFd and disappears when that is closed.
    unlink(path);
    m_savedFd = dup(STDERR_FILENO);
    dup2(m_fileFd, STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    fflush(stderr);
    if (m_savedFd >= 0) {
        dup2(m_savedFd, STDERR_FILENO);
        close(m_savedFd);
    }
    if (m_fileFd >= 0)
        close(m_fileFd);
}

QByteArray StderrCapture::take()
{
    fflush(stderr);
    QByteArray text;
    if (m_fileFd < 0)
        return text;
    const off_t end = lseek(m_fileFd, 0, SEEK_END);
    if (end > 0) {
        text.resize(int(end));
        if (pread(m_fileFd, text.data(), size_t(end), 0) != end)
            text.clear();
    }
    if (ftruncate(m_fileFd, 0) != 0)
        text.append("(capture could not be reset)");
    lseek(m_fileFd, 0, SEEK_SET);
    return text;
}
