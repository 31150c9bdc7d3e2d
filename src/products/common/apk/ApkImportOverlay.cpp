#include "ApkImportOverlay.h"

namespace {
// Set once by the shell in the GUI thread and read there only.
ApkImportOverlay::StartFunction startFunction = nullptr;
ApkImportOverlay::StopFunction stopFunction = nullptr;
} // namespace

void ApkImportOverlay::install(StartFunction start, StopFunction stop)
{
    startFunction = start;
    stopFunction = stop;
}

void ApkImportOverlay::start(QWidget* cover, int timeoutMs)
{
    if (startFunction)
        startFunction(cover, timeoutMs);
}

void ApkImportOverlay::stop(QWidget* cover)
{
    if (stopFunction)
        stopFunction(cover);
}
