#pragma once
// One APK inspection at a time for a menu editor: it runs on Qt's global
// thread pool behind the loading overlay, and the main window's busy mark is
// held from the start until the editor has handled the result. The pool
// thread gets the APK path and gives back an ApkProbe value; it never
// sees the editor, so nothing of the editor is touched off the GUI thread.

#include "ApkProbe.h"
#include "BusyState.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

class QWidget;

class ApkImportTask : public QObject
{
    Q_OBJECT
public:
    // cover: the editor the overlay covers, also the task's parent.
    explicit ApkImportTask(QWidget* cover);
    ~ApkImportTask() override;

    // From start() until finish().
    bool isRunning() const { return m_token != nullptr; }

    // Starts inspecting apkPath; busyText names the work in the main window's
    // refusals. False, and nothing started, while another import runs.
    bool start(const QString& apkPath, const QString& busyText, const ApkProbe::Rules& rules = ApkProbe::Rules());
    // Hides the overlay and drops the busy mark; the editor calls it once it
    // has handled the result (after any message box). Harmless when idle.
    void finish();

signals:
    // The inspection's result, delivered in the GUI thread.
    void inspected(ApkProbe result);

private:
    QWidget* m_cover;
    QFutureWatcher<ApkProbe> m_watcher;
    std::unique_ptr<BusyState::Token> m_token;
};
