/*
 * Holds, for each product in chooser order, its cust file name, one edit made through its widgets,
 * and how its screen saver picture folder is chosen and given up. Esquin, Fenzic and Delmor share
 * sharedScreensaver's functions, which work through the ScreensaverPage; Corvad and Askel reach
 * their own widget types. Each choose function queues the folder on the prompt before clicking
 * Browse, so the dialog is answered from that queue. savedProduct indexes the static list by
 * chooser number.
 */
#include "SavedProduct.h"

#include "Askel_ScreenDisplayWidget.h"
#include "InnerWidget.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void chooseIn(QComboBox* box, int index)
{
    QVERIFY(box);
    QVERIFY(index < box->count());
    // Choosing the index already shown would change nothing, so the next one is taken instead:
    // with index 2 current and 2 asked for, index 3 is set.
    box->setCurrentIndex(index == box->currentIndex() ? index + 1 : index);
}

PictureFolder sharedScreensaver()
{
    return {[](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
                auto* saver = child<ScreensaverPage>(page);
                child<QComboBox>(saver, "screensaverComboBox")->setCurrentIndex(1);
                prompt.fileNames << folder;
                child<QPushButton>(saver, "browseButton")->click();
            },
            [](InnerWidget* page, bool) {
                // The emptied flag is ignored here: for these three products, dropping always
                // empties the local pictures field.
                QLineEdit* field = child<QLineEdit>(child<ScreensaverPage>(page), "localPicturesLineEdit");
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
            },
            QStringLiteral("tmp/self_define_folder")};
}

} // namespace

const QList<SavedProduct>& savedProducts()
{
    const auto box = [](const char* name, int index) {
        // name and index are captured by value, since the returned function runs after box has
        // returned.
        return [name, index](InnerWidget* page) { chooseIn(child<QComboBox>(page, name), index); };
    };
    // Built once, on first call; the products' order matches their ids 0 to 6, which savedProduct
    // relies on.
    static const QList<SavedProduct> list{
        {"Halvic", 0, "halviccust", box("languageComboBox", 5), true, {}},
        {"Gorvid", 1, "gorvidcust", box("sleepModeComboBox", 1), true, {}},
        {"Esquin", 2, "esquincust", box("timeoutComboBox", 2), true, sharedScreensaver()},
        {"Fenzic", 3, "fenziccust", box("timeoutComboBox", 2), true, sharedScreensaver()},
        {"Delmor", 4, "delmorcust", box("timeoutComboBox", 2), false, sharedScreensaver()},
        {"Corvad",
         5,
         "brenitv2cust",
         [](InnerWidget* page) {
             QLineEdit* field = child<ScreensaverWidget>(page)->timeOutLineEdit;
             field->selectAll();
             // The whole text is selected first, so typing replaces it with 30.
             QTest::keyClicks(field, QStringLiteral("30"));
         },
         true,
         {[](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
              auto* saver = child<ScreensaverWidget>(page);
              saver->screenSaverComboBox->setCurrentIndex(3);
              prompt.fileNames << folder;
              saver->browseButton->click();
          },
          [](InnerWidget* page, bool emptied) {
              auto* saver = child<ScreensaverWidget>(page);
              if (emptied) {
                  saver->folderLineEdit->selectAll();
                  QTest::keyClick(saver->folderLineEdit, Qt::Key_Delete);
              } else {
                  // When the field is not emptied, the folder is dropped by going back to the
                  // first screen saver choice.
                  saver->screenSaverComboBox->setCurrentIndex(0);
              }
          },
          QStringLiteral("tmp/self_define_folder")}},
        {"Askel",
         6,
         "askelcust",
         [](InnerWidget* page) {
             QLineEdit* field = child<Askel_ScreenDisplayWidget>(page)->timeOutLineEdit;
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("30"));
         },
         false,
         {[](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
              auto* display = child<Askel_ScreenDisplayWidget>(page);
              display->screenSaverComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedFolder);
              prompt.fileNames << folder;
              display->pictureFolderPushButton->click();
          },
          [](InnerWidget* page, bool emptied) {
              auto* display = child<Askel_ScreenDisplayWidget>(page);
              if (emptied) {
                  display->pictureFolderLineEdit->selectAll();
                  QTest::keyClick(display->pictureFolderLineEdit, Qt::Key_Delete);
              } else {
                  display->screenSaverComboBox->setCurrentIndex(0);
              }
          },
          QStringLiteral("tmp/pics")}},
    };
    return list;
}

const SavedProduct& savedProduct(int id)
{
    return savedProducts().at(id);
}
