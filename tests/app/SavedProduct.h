#pragma once
// The products as the saving tests drive them through the window: each
// product's cust file, an edit a user makes on a page that writes no
// picture, and where its page takes a folder of pictures for the screen
// saver.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class InnerWidget;
class ScriptedPrompt;

// The child of page of type T (and name), null when there is none.
template <typename T> T* child(QWidget* page, const char* name = nullptr)
{
    return name ? page->findChild<T*>(QLatin1String(name)) : page->findChild<T*>();
}

// Where a product keeps the screen saver's picture folder, and how a user
// chooses one there.
struct PictureFolder
{
    // Selects the folder source and browses folder (the prompt answers).
    std::function<void(InnerWidget*, ScriptedPrompt&, const QString& folder)> choose;
    // Stops using it: another source (none) or an emptied field (emptied).
    std::function<void(InnerWidget*, bool emptied)> drop;
    // The copy in the working tree once saved.
    QString copy;
};

struct SavedProduct
{
    const char* name;
    int id; // the chooser's number
    const char* custName;
    // One edit a user makes on a page that writes no picture.
    std::function<void(InnerWidget*)> edit;
    bool configTab;
    PictureFolder pictures; // no choose: the product lists no such page
};

// Every product, in the chooser's order.
const QList<SavedProduct>& savedProducts();
const SavedProduct& savedProduct(int id);
