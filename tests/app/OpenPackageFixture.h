#pragma once
// Opening packages made from a product's own saved tree, changed in one
// file, through the main window with the real products and archiver.

#include <QByteArray>
#include <QMap>
#include <QString>

class MainWindow;
class ScriptedPrompt;

using Snapshot = QMap<QString, QByteArray>;

// Everything below root as relative path -> content digest.
Snapshot snapshot(const QString& root);
// The entries where two snapshots differ, for a failure message.
QString differences(const Snapshot& a, const Snapshot& b);
// depth elements nested inside element inside root.
QByteArray nestedIn(const QByteArray& root, const QByteArray& element, int depth);

// What a test does to the product's own saved tree before it is packed.
enum class Change
{
    Write,  // file gets content
    Folder, // file becomes a folder
    Unreadable
};

// Chooses product as its button would: false when its page did not open.
bool chooseProduct(MainWindow* window, int product);
// Chooses product as its button would and saves its package: false on failure.
bool chooseAndSave(MainWindow* window, int product);
// The working tree with file changed, packed as the cust file "changed.cust".
bool packChanged(const QString& file, Change change, const QByteArray& content);
// File > Open of file, answered by prompt.
void openCust(MainWindow* window, ScriptedPrompt* prompt, const QString& file);
