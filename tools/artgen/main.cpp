// Draws our own pictures: the shell's chooser and toolbar art in config/ and,
// per product, the menu, layout editor and settings pictures with their
// resource lists in resources/. The shell's table is ShellArt.cpp, each
// product's is <Product>Art.cpp. Not part of the main build; from the source root:
//   cmake -S tools/artgen -B /tmp/artgen-build && cmake --build /tmp/artgen-build
//   QT_QPA_PLATFORM=offscreen /tmp/artgen-build/artgen [--check] . [shell|fenzic|esquin|halvic|gorvid|delmor|corvad|askel ...]
// --check draws into a temporary folder instead and compares every file with
// the committed one, by bytes and, where those differ, by decoded pixels.
#include "Check.h"
#include "Output.h"
#include "CorvadArt.h"
#include "ProductArt.h"
#include "ShellArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Part
{
    const char* name;
    void (*draw)(art::Output& out);
};

// A new product adds its table file and a line here.
const Part kParts[] = {
    {"shell", art::drawShell},
    {"fenzic", [](art::Output& out) { art::drawProduct(out, art::fenzicArt()); }},
    {"esquin", [](art::Output& out) { art::drawProduct(out, art::esquinArt()); }},
    {"halvic", [](art::Output& out) { art::drawProduct(out, art::halvicArt()); }},
    {"corvad", art::drawCorvad},
    {"askel", art::drawAskel},
    {"gorvid", [](art::Output& out) { art::drawProduct(out, art::gorvidArt()); }},
    {"delmor", [](art::Output& out) { art::drawProduct(out, art::delmorArt()); }},
};

int usage()
{
    std::fprintf(stderr, "usage: artgen [--check] SOURCE_ROOT [shell|fenzic|esquin|halvic|gorvid|delmor|corvad|askel ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool checking = !args.isEmpty() && args.first() == QLatin1String("--check");
    if (checking)
        args.removeFirst();
    if (args.isEmpty())
        return usage();
    const QString root = QDir::cleanPath(args.takeFirst());
    for (const QString& name : qAsConst(args)) {
        if (std::none_of(std::begin(kParts), std::end(kParts),
                         [&name](const Part& part) { return name == QLatin1String(part.name); }))
            return usage();
    }

    QTemporaryDir scratch;
    if (checking && !scratch.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString target = checking ? scratch.path() : root;
    art::Output out(root, target);
    for (const Part& part : kParts) {
        if (args.isEmpty() || args.contains(QLatin1String(part.name)))
            part.draw(out);
    }
    if (checking)
        return art::check(out, root, target, args.isEmpty());
    return out.isOk() ? 0 : 1;
}
