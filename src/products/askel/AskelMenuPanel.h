#pragma once
// The property panel of the Askel menu editor: the display-name, icon,
// dynamic-icon and "other:" groups, top to bottom. Holds the widgets only;
// Askel_MenuWidget fills them and reacts to them. The config-file label and
// edit are kept in step with the entry but never shown.

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class AskelMenuPanel : public QWidget
{
public:
    explicit AskelMenuPanel(QWidget* parent);

    void retranslate();

    QLabel* iconPropertyLabel;
    QCheckBox* iconCheckBox;
    QLabel* iconPathLabel;
    QLineEdit* iconLineEdit;
    QPushButton* iconBrowseButton;
    QGroupBox* iconGroupBox;

    QLabel* dynamicIconPropertyLabel;
    QCheckBox* dynamicIconCheckBox;
    QLabel* dynamicIconPathLabel;
    QLineEdit* dynamicIconLineEdit;
    QPushButton* dynamicIconBrowseButton;
    QGroupBox* dynamicIconGroupBox;

    QLabel* displayNamePropertyLabel;
    QCheckBox* displayNameCheckBox;
    QLabel* displayNameLabel;
    QLineEdit* displayNameLineEdit;
    QGroupBox* displayNameGroupBox;

    QLabel* hideLabel;
    QCheckBox* hideCheckBox;
    QLabel* typeLabel;
    QButtonGroup* typeButtonGroup;
    QRadioButton* normalRadioButton;
    QRadioButton* zylappRadioButton;
    QLabel* configFileLabel;       // never shown
    QLineEdit* configFileLineEdit; // never shown
    QLabel* linkUrlLabel;
    QLineEdit* linkUrlLineEdit;
    QGroupBox* otherGroupBox;
};
