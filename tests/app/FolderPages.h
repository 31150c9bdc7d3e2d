#pragma once
// The products whose pages take a folder of pictures with Browse, and how a
// test browses to one through the page as a user does.

#include <QList>

class InnerWidget;
class QLineEdit;
class QString;
class ScriptedPrompt;

struct FolderPage
{
    const char* name;
    int id; // the chooser's number
    // Selects the folder source, and browses to folder (the prompt answers).
    void (*browse)(InnerWidget* page, ScriptedPrompt& prompt, const QString& folder);
    QLineEdit* (*field)(InnerWidget* page);
    bool copyNamedAfterFolder; // the copy keeps the folder's name, else "self_define_folder"
};

// Every product whose page takes a folder, in the chooser's order.
QList<FolderPage> folderPages();
// A row per product whose page takes a folder, its chooser number in "id".
void addFolderPageRows();
const FolderPage& folderPage(int id);
