#pragma once
// A product's menu editor with scripted answers in place of its import and
// widget-size dialogs, and what an import announced to the layout in words.
// Header only, for the product tests: the editors live in the product
// libraries.

#include "MenuAppImportEditor.h"

#include <QSignalSpy>
#include <QSize>
#include <QStringList>

template <class Menu> class ScriptedImportMenu : public Menu
{
public:
    QString name = QStringLiteral("Volume"); // the display name the import dialog gives
    QString apk;
    QSize widgetCells; // empty: the size question is cancelled
    int sizeQuestions = 0;

    // Runs one import to its end and gives the verdict.
    bool importApk(const QString& path)
    {
        apk = path;
        QSignalSpy verdict(this, &MenuAppImportEditor::signal_parse_result);
        this->addThirdParty_Slot();
        return verdict.wait(20000) && verdict.first().at(0).toBool();
    }
    bool importApk(const QString& displayName, const QString& path)
    {
        name = displayName;
        return importApk(path);
    }

protected:
    bool askThirdApp(QString* displayName, QString* apkPath, QString*) override
    {
        *displayName = name;
        *apkPath = apk;
        return true;
    }
    bool askAppletSize(int* width, int* height) override
    {
        ++sizeQuestions;
        *width = widgetCells.width();
        *height = widgetCells.height();
        return !widgetCells.isEmpty();
    }
};

// One "name package class WxH" per application or widget announced
// (MenuEditor::addFinished and the pages' menuAddFinished).
inline QStringList announcements(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& a : spy) {
        const QSize cells = a.at(3).toSize();
        out << QStringLiteral("%1 %2 %3 %4x%5")
                   .arg(a.at(0).toString(), a.at(1).toString(), a.at(2).toString())
                   .arg(cells.width())
                   .arg(cells.height());
    }
    return out;
}
