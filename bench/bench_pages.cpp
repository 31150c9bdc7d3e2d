// Times what the user waits for: from starting the program to the painted
// product chooser, and from choosing a product to its painted page. Each run
// is a fresh process (started by this driver), so that nothing is warm that
// a real start would find cold; the figures are medians over several runs.
// Goals: the chooser paints within 400 ms of the start, a page within 150 ms
// of its button.
//
//   bench_pages [runs]     run from the build's bench/ folder; the program's
//                          data (config/, language/) is taken from ../bin
#include "BenchRuns.h"
#include "MainWindow.h"
#include "ProductButton.h"
#include "SilentPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Calls `done` once, after the first paint of `target` (or of a widget inside
// it) has finished: the queued call runs when the paint pass is over.
class FirstPaint : public QObject
{
public:
    FirstPaint(std::function<QWidget*()> target, std::function<void()> done)
        : m_target(std::move(target)), m_done(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!fired && event->type() == QEvent::Paint && object->isWidgetType()) {
            QWidget* goal = m_target();
            auto* widget = static_cast<QWidget*>(object);
            if (goal && (widget == goal || goal->isAncestorOf(widget))) {
                fired = true;
                QTimer::singleShot(0, this, [this] { m_done(); });
            }
        }
        return false;
    }

private:
    std::function<QWidget*()> m_target;
    std::function<void()> m_done;
    bool fired = false;
};

// One start of the program: prints "<chooser ms> <page ms> <built ms>", the
// last the part of the page's time spent building it, before painting; the chooser
// counted from `startedAt` (milliseconds since the epoch, taken by the
// driver before it started this process).
int runOnce(int argc, char** argv, qint64 startedAt, int product)
{
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    SilentPrompt prompt;
    UserPrompt::setInstance(&prompt);

    MainWindow window;
    qint64 chooserMs = -1;
    qint64 buildMs = -1;
    QElapsedTimer sinceClick;
    std::unique_ptr<FirstPaint> pageWatch;
    FirstPaint chooserWatch([&window] { return window.centralWidget(); }, [&] {
        if (chooserMs >= 0)
            return;
        chooserMs = QDateTime::currentMSecsSinceEpoch() - startedAt;
        QWidget* chooser = window.centralWidget();
        const QList<ProductButton*> buttons = chooser->findChildren<ProductButton*>();
        if (product >= buttons.size()) {
            std::fprintf(stderr, "no button %d\n", product);
            app.exit(1);
            return;
        }
        // The page replaces the chooser once it is built; watch for that one.
        pageWatch = std::make_unique<FirstPaint>(
            [&window, chooser]() -> QWidget* {
                QWidget* central = window.centralWidget();
                return central != chooser ? central : nullptr;
            },
            [&] {
                std::printf("%lld %lld %lld\n", static_cast<long long>(chooserMs),
                            static_cast<long long>(sinceClick.elapsed()), static_cast<long long>(buildMs));
                std::fflush(stdout);
                app.quit();
            });
        sinceClick.start();
        buttons.at(product)->click();
        buildMs = sinceClick.elapsed();
    });
    window.show();
    const int result = app.exec();
    UserPrompt::setInstance(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--once") == 0)
        return runOnce(argc, argv, QByteArray(argv[2]).toLongLong(), QByteArray(argv[3]).toInt());

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    QVector<qint64> chooser;
    std::printf("%-8s %10s %10s (median of %d runs)\n", "product", "page ms", "built ms", runs);
    for (int product = 0; product < kProductCount; ++product) {
        QVector<qint64> page;
        QVector<qint64> built;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
            child.start(self, {QStringLiteral("--once"), QString::number(startedAt), QString::number(product)});
            if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                std::fprintf(stderr, "run of %s failed\n", kProducts[product]);
                return 1;
            }
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            if (figures.size() != 3)
                return 1;
            chooser.append(figures.at(0).toLongLong());
            page.append(figures.at(1).toLongLong());
            built.append(figures.at(2).toLongLong());
        }
        std::printf("%-8s %10lld %10lld\n", kProducts[product], static_cast<long long>(median(page)),
                    static_cast<long long>(median(built)));
    }
    std::printf("%-8s %10lld  (start to painted chooser)\n", "chooser", static_cast<long long>(median(chooser)));
    return 0;
}
