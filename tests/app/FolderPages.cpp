/*
 * Lists, for each product whose page takes a folder of pictures, how a test selects the folder
 * source, browses to a folder and finds the field that shows it. The browse functions queue the
 * folder on the ScriptedPrompt before clicking Browse, so the dialog the click opens is answered
 * from that queue. kFolderPages is the one table: folderPages copies it, addFolderPageRows turns
 * it into QTest data rows, and folderPage looks an entry up by its chooser number.
 */
#include "FolderPages.h"

#include "Askel_ScreenDisplayWidget.h"
#include "InnerWidget.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <iterator>

namespace {

QLineEdit* sharedField(InnerWidget* page)
{
    // Found by object name inside the ScreensaverPage, the layout that Esquin, Fenzic and Delmor
    // share.
    return page->findChild<ScreensaverPage*>()->findChild<QLineEdit*>(
        QStringLiteral("localPicturesLineEdit"));
}

void sharedBrowse(InnerWidget* page, ScriptedPrompt& prompt, const QString& folder)
{
    auto* saver = page->findChild<ScreensaverPage*>();
    saver->findChild<QComboBox*>(QStringLiteral("screensaverComboBox"))->setCurrentIndex(1);
    prompt.fileNames << folder;
    saver->findChild<QPushButton*>(QStringLiteral("browseButton"))->click();
}

// Ids run from 2 to 6, the chooser numbers of these products; Halvic (0) and Gorvid (1) have no
// entry.
const FolderPage kFolderPages[] = {
    {"Esquin", 2, sharedBrowse, sharedField, false},
    {"Fenzic", 3, sharedBrowse, sharedField, false},
    {"Delmor", 4, sharedBrowse, sharedField, false},
    {"Corvad", 5,
     [](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
         auto* saver = page->findChild<ScreensaverWidget*>();
         saver->screenSaverComboBox->setCurrentIndex(3);
         prompt.fileNames << folder;
         saver->browseButton->click();
     },
     [](InnerWidget* page) { return page->findChild<ScreensaverWidget*>()->folderLineEdit; }, false},
    {"Askel", 6,
     [](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
         auto* display = page->findChild<Askel_ScreenDisplayWidget*>();
         display->screenSaverComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedFolder);
         prompt.fileNames << folder;
         display->pictureFolderPushButton->click();
     },
     [](InnerWidget* page) { return page->findChild<Askel_ScreenDisplayWidget*>()->pictureFolderLineEdit; },
     true},
};

} // namespace

QList<FolderPage> folderPages()
{
    return QList<FolderPage>(std::begin(kFolderPages), std::end(kFolderPages));
}

void addFolderPageRows()
{
    QTest::addColumn<int>("id");
    for (const FolderPage& p : kFolderPages)
        QTest::newRow(p.name) << p.id;
}

const FolderPage& folderPage(int id)
{
    for (const FolderPage& p : kFolderPages) {
        if (p.id == id)
            return p;
    }
    // An id with no entry, such as 0, falls back to the first entry, Esquin, rather than failing.
    return kFolderPages[0];
}
