#pragma once
// The edits a user makes on a product's tabs, through the tabs' own widgets:
// one function per kind of edit, and per product the list of its tabs with
// the edit each gets. Each edit checks that it reached the page (the page
// counts as unsaved) and fails the running test otherwise.

#include <QList>
#include <QString>

class InnerWidget;
class QAbstractButton;
class ScriptedPrompt;

enum class EditKind
{
    ReorderMenu,   // an entry dragged to the top, another unticked
    PlaceIcon,     // a palette entry dropped on the first free cell
    ChangeSetting, // a box moved to its next choice, or a check box clicked
    PickPicture,   // a picture chosen through the named button's file dialog
    SwapOrder,     // the first two of the boxes named <widget>0, <widget>1, ... trade places
};

struct TabEdit
{
    QString tab; // the tab's title as shown
    EditKind kind;
    QString widget; // the widget's object name, where the kind needs one
};

struct ProductRun
{
    QString name;
    int chooserId; // the product's button on the chooser
    QList<TabEdit> edits;
    bool namesHiddenEntries = true; // menu.xml names the hidden entries too
};

const QList<ProductRun>& productRuns();
const ProductRun& productRun(const QString& name);
// The first edit of run that changes a setting; an empty one when it has none.
TabEdit settingEdit(const ProductRun& run);

// Makes edit on page; prompt answers the file dialog of a picture.
void applyEdit(InnerWidget& page, ScriptedPrompt& prompt, const TabEdit& edit);

// The tab whose title is title; null when the page has none.
QWidget* tabNamed(InnerWidget& page, const QString& title);

// The Browse button of a wallpaper on tab, or of Askel's background, which
// is set to a customised one first; null when tab has neither.
QAbstractButton* pictureBrowseButton(QWidget* tab);
