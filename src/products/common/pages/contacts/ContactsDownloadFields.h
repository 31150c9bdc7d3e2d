#pragma once
// The rows that every contacts page's Download group has, whatever its
// download modes and intervals: the server, the replace and clear boxes and
// the file encoding, the labels of all six rows and, but for the larger
// extended page, the grid they stand in. The widgets stay the page's
// members: this is a view of them, made on the spot.

#include "ContactsTransferGroups.h"

#include <initializer_list>

class QLineEdit;

struct ContactsDownloadFields
{
    // The texts, already translated in the page's own context.
    struct Texts
    {
        QString yes;
        QString mode;
        QString server;
        QString replace;
        QString clear;
        QString encoding;
        QString interval;
        QString title;
    };

    QGroupBox*& group;
    QLabel*& modeLabel;
    QLabel*& serverLabel;
    QLineEdit*& serverLineEdit;
    QLabel*& replaceLabel;
    QCheckBox*& replaceCheckBox;
    QLabel*& clearLabel;
    QCheckBox*& clearCheckBox;
    QLabel*& encodingLabel;
    QComboBox*& encodingComboBox;
    QLabel*& intervalLabel;
    QComboBox*& intervalComboBox;

    // Gives the group its grid: clear, replace, mode, server, interval and
    // encoding from row 0, each control over three columns; several mode
    // widgets stand side by side instead.
    void layOut(std::initializer_list<QWidget*> modes) const;
    void setTexts(const Texts& texts) const;
    void write(PhonebookConfig& config) const;
    void read(const PhonebookConfigRead& file, ContactsTransferGroups::ChooseText chooseText) const;
};
