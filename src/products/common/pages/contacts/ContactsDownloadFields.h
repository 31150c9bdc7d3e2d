#pragma once
// The rows that every contacts page's Download group has, whatever its
// download modes and intervals: the server, the replace and clear boxes and
// the file encoding, and the labels of all six rows. The widgets stay the
// page's members: this is a view of them, made on the spot.

#include "ContactsTransferGroups.h"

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

    void setTexts(const Texts& texts) const;
    void write(PhonebookConfig& config) const;
    void read(const PhonebookConfigRead& file, ContactsTransferGroups::ChooseText chooseText) const;
};
