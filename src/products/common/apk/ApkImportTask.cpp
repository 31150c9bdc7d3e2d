#include "ApkImportTask.h"

#include "ApkImportOverlay.h"

#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent>

namespace {
// The overlay gives up by itself after this long.
constexpr int kOverlayTimeoutMs = 120000;
} // namespace

ApkImportTask::ApkImportTask(QWidget* cover) : QObject(cover), m_cover(cover)
{
    qRegisterMetaType<ApkProbe>();
    connect(&m_watcher, &QFutureWatcher<ApkProbe>::finished, this,
            [this] { emit inspected(m_watcher.result()); });
}

// A pool thread still running keeps only its own values; its result is dropped.
ApkImportTask::~ApkImportTask() = default;

bool ApkImportTask::start(const QString& apkPath, const QString& busyText, const ApkProbe::Rules& rules)
{
    if (isRunning())
        return false;
    m_token = std::make_unique<BusyState::Token>(busyText);
    ApkImportOverlay::start(m_cover, kOverlayTimeoutMs);
    m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                          [apkPath, rules] { return ApkProbe::inspect(apkPath, rules); }));
    return true;
}

void ApkImportTask::finish()
{
    ApkImportOverlay::stop(m_cover);
    m_token.reset();
}
