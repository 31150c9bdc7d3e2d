#pragma once
// The Import and Export groups of the contacts pages. Every product shows
// them alike (a label beside each control, the file rows in grid rows 4 and 5
// with Export listing the encoding first, and a blank line at the foot), so
// that they line up beside the Download group whatever the product. The
// widgets stay the page's members: this is a view of them, made on the spot.

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

struct PhonebookConfig;
struct PhonebookConfigRead;

struct ContactsTransferGroups
{
    // What a page does with a value its list lacks (the lists never change).
    using ChooseIndex = void (*)(QComboBox* box, int index);
    using ChooseText = void (*)(QComboBox* box, const QString& text);
    // The texts, already translated in the page's own context.
    struct Texts
    {
        QString yes;
        QString replace;
        QString clear;
        QString fileType;
        QString encoding;
        QString importTitle;
        QString exportTitle;
    };

    QGroupBox*& importGroup;
    QLabel*& importClearLabel;
    QCheckBox*& importClearCheckBox;
    QLabel*& importReplaceLabel;
    QCheckBox*& importReplaceCheckBox;
    QLabel*& importTypeLabel;
    QComboBox*& importTypeComboBox;
    QLabel*& importEncodingLabel;
    QComboBox*& importEncodingComboBox;
    QGroupBox*& exportGroup;
    QLabel*& exportEncodingLabel;
    QComboBox*& exportEncodingComboBox;
    QLabel*& exportTypeLabel;
    QComboBox*& exportTypeComboBox;

    // Makes both groups, 400 pixels wide at least, with the controls named
    // as the Delmor and Gorvid pages name them, every box on its first item.
    void build(const QStringList& encodings) const;
    // The five blanks under a group's rows, 27 pixels high at most.
    static QLabel* blankLine();
    // Controls of the contacts groups, named for the tests that find them.
    static QComboBox* comboBox(const char* name, const QStringList& items = {});
    static QCheckBox* checkBox(const char* name);
    // The grids alone, for a page that made the widgets itself.
    void layOutImport() const;
    void layOutExport() const;
    void setTexts(const Texts& texts) const;
    void write(PhonebookConfig& config) const;
    void read(const PhonebookConfigRead& file, ChooseIndex chooseIndex, ChooseText chooseText) const;
};
