// Opens the Fenzic page and rereads a generated menu.xml of 500 entries in 20
// folders, as opening a package does; prints the times. Goal: both well under
// 200 ms, so that opening a package feels instant.
#include "AppGlobals.h"
#include "Fenzic_MenuSetting.h"
#include "SilentPrompt.h"
#include "WidgetFenzic.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// 20 folders of 24 entries each (links, further applications, market links
// and built-in applications moved in), 500 entries in all.
bool writeMenu(const QString& path)
{
    QFile file(path);
    // Returns false only when opening or the final flush fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const char* const builtIns[] = {"Email", "Music", "Diagnosis", "Calculator", "Clock", "Backup", "Recorder",
                                    "FTPServer", "PNP", "VT Market", "IP Location", "Lync Setup"};
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"4\">\n";
    // n runs on across folders, so every entry number is unique: folder 3, entry 5 gives n = 77.
    int n = 0;
    for (int f = 0; f < 20; ++f) {
        out << "  <submenu func-name=\"Folder" << f << "\" hide=\"0\" display-name=\"Folder " << f << "\">\n";
        for (int e = 0; e < 24; ++e, ++n) {
            // The four kinds repeat in turn, so each folder holds six of each; 480 entries and 20
            // submenus make the 500 elements.
            switch (e % 4) {
            case 0:
                out << "    <link func-name=\"Link" << n << "\" hide=\"0\" display-name=\"Link " << n
                    << "\" type=\"normal\"><link-url>http://site" << n << ".invalid/</link-url></link>\n";
                break;
            case 1:
                out << "    <thirdApp func-name=\"app" << n << "\" packageName=\"p.app" << n << "\" className=\"p.app" << n
                    << ".Main\" hide=\"0\" display-name=\"App " << n << "\" boot=\"0\"/>\n";
                break;
            case 2:
                out << "    <marketApp func-name=\"m" << n << "\" hide=\"1\" display-name=\"Market " << n
                    << "\"><link-url>market://details?id=" << n << "</link-url></marketApp>\n";
                break;
            default:
                // (n / 4) % 12 steps to the next built-in name on each item: n = 3 gives "Email",
                // n = 7 gives "Music", and the cycle repeats every 48 entries.
                out << "    <item func-name=\"" << builtIns[(n / 4) % 12] << "\" hide=\"0\" arg=\"a" << n << "\"/>\n";
            }
        }
        out << "  </submenu>\n";
    }
    out << "</menu>\n";
    return file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    // A platform the caller has already set is kept; otherwise offscreen lets the run work without
    // a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir workDir;
    // Exit code 2 marks a failure in the setup, as distinct from the normal 0.
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path()))
        return 2;
    SilentPrompt prompt;
    // Installed before any page is built, so no box can block the timed steps.
    UserPrompt::setInstance(&prompt);
    for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
        QDir().mkpath(tmpDir + QLatin1Char('/') + QLatin1String(sub));
    if (!writeMenu(tmpDir + QStringLiteral("/menu.xml")))
        return 2;

    QElapsedTimer timer;
    timer.start();
    {
        Fenzic::Fenzic_MenuSetting alone(tmpDir + QStringLiteral("/menu.xml"), QStringLiteral("App Setting"));
        alone.widget();
    }
    const qint64 editorMs = timer.elapsed();

    timer.restart();
    auto* page = new WidgetFenzic;
    page->init();
    const qint64 openMs = timer.elapsed();

    // The page's first setting is cast to the menu editor, and the rereads go through it.
    auto* menu = static_cast<Fenzic::Fenzic_MenuSetting*>(page->settings.at(0));
    const int rounds = 5;
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        menu->readFormerConfigFile();
    // Integer mean over five rereads, truncated: 12 ms in all gives 2 ms.
    const qint64 readMs = timer.elapsed() / rounds;

    std::printf("build the menu editor alone: %lld ms\n", static_cast<long long>(editorMs));
    std::printf("open Fenzic page: %lld ms\n", static_cast<long long>(openMs));
    std::printf("reread menu.xml, 500 entries in 20 folders: %lld ms (mean of %d)\n",
                static_cast<long long>(readMs), rounds);
    // The page is deleted while the silent prompt is still installed, so any box raised during
    // teardown is answered too.
    delete page;
    UserPrompt::setInstance(nullptr);
    return 0;
}
