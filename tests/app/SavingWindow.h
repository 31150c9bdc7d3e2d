#pragma once
// A fresh main window and its scripted prompt for each row of the saving
// tests, with what a user does there: choose a product, go back to the top,
// choose pictures. The working tree, the user's folders and every product's
// cust file are gone before each row, and the real archiver packs.

#include "SavedProduct.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

class InnerWidget;
class MainWindow;
class ScriptedPrompt;
class Setting;

inline const QString kSaveError =
    QStringLiteral("Current system configure exist error, cust file creation failed.");
inline const QString kTooLarge = QStringLiteral(
    "Error : the total size of all files should be less than 5M, please check and try again !");
inline const QString kAskToSave = QStringLiteral("Do you want to save your changes?");

struct SavingWindow
{
    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;

    void startWindow();
    // Closes the window, discarding what the row left unsaved.
    void stopWindow();

    InnerWidget* page() const;
    const SavedProduct& product(int id) const { return savedProduct(id); }
    // The chooser's button for id, from the chooser or from a product page.
    void choose(int id);
    // Back To Top as the user does it; answer is given to the question, when
    // one comes. True when the question came.
    bool backToTopAsks(QMessageBox::StandardButton answer);
    static QString absolute(const QString& path);
    void selectTabOf(Setting* setting);
    // A user-defined language file that does not exist, chosen on the
    // product's language page.
    QString chooseMissingLanguageFile();
    // The files of the saved package, unpacked anew.
    QStringList packageHolds();
    // Pictures that do not compress chosen as a user chooses them: a folder
    // for the screen saver and, where backgroundBytes is not 0, Askel's
    // background picture.
    void choosePictures(const SavedProduct& p, qint64 folderBytes, qint64 backgroundBytes);
    // Askel's background set to a customised picture, browsed to file.
    void browseAskelBackground(const QString& file);

    // A folder of a picture that does not compress, of about bytes in all: a
    // small picture the phone shows, noise after its end.
    static void makeNoiseFolder(const QString& folder, qint64 bytes);
    // A picture of noise, which does not compress: a PNG of about bytes.
    static void makeNoisePicture(const QString& path, qint64 bytes);
};
