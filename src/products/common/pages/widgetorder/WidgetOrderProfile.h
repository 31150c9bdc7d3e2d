#pragma once
// What a product's widget-order page offers: the settings of its five-setting
// applet (their plain names are the file's element names and the icons'
// base names), where the icons live, and the choice lists.

#include <QList>
#include <QString>

struct WidgetOrderProfile
{
    QList<const char*> plainNames;   // fixed order; shown translated
    QString iconPrefix;              // plain name + ".png" follows
    QList<const char*> softKeyTypes; // index 0 all soft keys, 1 one, 2 none
    QList<const char*> dtmfSizes;
    QList<const char*> dtmfColors;
    QList<const char*> appletTypes; // kinds of applet to edit; only the first has order boxes
    // Shown (translated) when a save is refused for a doubled or empty position.
    const char* duplicateWarning =
        "Widget setting: items should not be duplicate, change will not effect, please corrent it.";
    // The DTMF soft-key rows with dtmf_config.xml, and the hidden soft-key
    // type box that feeds the layout editor.
    bool dialPad = true;
    // The "IPAddress Visible:" row; act_config.xml carries the box either way.
    bool ipRowShown = true;
    // The IP address box with act_config.xml; without it and without the
    // dial pad the page edits the order alone.
    bool ipAddress = true;
    // The "Choose the type to edit" row with its one applet type.
    bool typeRowShown = false;
};
