/*
 * Builds the Askel property panel and sets its texts. One helper makes each of the three property
 * groups (display-name, icon, dynamic-icon): a "Property:" check box row above a value row that
 * starts disabled. The constructor then builds the "other:" group (hide, the exclusive
 * normal/zylapp pair, link-url) and stacks all four groups in one column. The widgets are public
 * fields that code outside the panel reads and writes. The constructor calls retranslate once
 * every field is set, and retranslate can be called again later.
 */
#include "AskelMenuPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "Property:" and its box on the first row, the value's label, edit and
// (for pictures) Browse button on the second; the value row starts disabled.
QGroupBox* propertyGroup(QLabel** property, QCheckBox** box, QLabel** label, QLineEdit** edit,
                         QPushButton** browse)
{
    *property = new QLabel;
    *box = new QCheckBox;
    *label = new QLabel;
    *edit = new QLineEdit;
    (*label)->setEnabled(false);
    (*edit)->setEnabled(false);
    // Column 0 holds the labels and column 1 the check box and edit; column 2 exists only when a
    // Browse button is asked for.
    auto* grid = new QGridLayout;
    grid->addWidget(*property, 0, 0);
    grid->addWidget(*box, 0, 1);
    grid->addWidget(*label, 1, 0);
    grid->addWidget(*edit, 1, 1);
    // The display-name group passes null here, so it gets no button and its grid keeps two
    // columns.
    if (browse) {
        *browse = new QPushButton;
        (*browse)->setEnabled(false);
        grid->addWidget(*browse, 1, 2);
    }
    // setLayout hands the grid and its widgets to the group box; the title stays empty until
    // retranslate sets it.
    auto* group = new QGroupBox;
    group->setLayout(grid);
    return group;
}

} // namespace

AskelMenuPanel::AskelMenuPanel(QWidget* parent) : QWidget(parent)
{
    iconGroupBox =
        propertyGroup(&iconPropertyLabel, &iconCheckBox, &iconPathLabel, &iconLineEdit, &iconBrowseButton);
    dynamicIconGroupBox =
        propertyGroup(&dynamicIconPropertyLabel, &dynamicIconCheckBox, &dynamicIconPathLabel,
                      &dynamicIconLineEdit, &dynamicIconBrowseButton);
    displayNameGroupBox = propertyGroup(&displayNamePropertyLabel, &displayNameCheckBox, &displayNameLabel,
                                        &displayNameLineEdit, nullptr);

    hideLabel = new QLabel;
    hideCheckBox = new QCheckBox;
    // Kept in step with the entry, never placed: the name comes only from files.
    configFileLabel = new QLabel(this);
    configFileLineEdit = new QLineEdit(this);
    configFileLabel->hide();
    configFileLineEdit->hide();
    linkUrlLabel = new QLabel;
    linkUrlLineEdit = new QLineEdit;
    typeLabel = new QLabel;
    // A QButtonGroup is not a widget, so no layout owns it; the panel as parent owns it, and it
    // makes the two radio buttons exclusive.
    typeButtonGroup = new QButtonGroup(this);
    normalRadioButton = new QRadioButton;
    zylappRadioButton = new QRadioButton;
    typeButtonGroup->addButton(normalRadioButton);
    typeButtonGroup->addButton(zylappRadioButton);
    // Starting with normal checked means one type is always selected.
    normalRadioButton->setChecked(true);
    // Rows start at 1; an empty row 0 takes no space.
    auto* otherGrid = new QGridLayout;
    otherGrid->addWidget(hideLabel, 1, 0);
    otherGrid->addWidget(hideCheckBox, 1, 1);
    otherGrid->addWidget(typeLabel, 2, 0);
    otherGrid->addWidget(normalRadioButton, 2, 1);
    otherGrid->addWidget(zylappRadioButton, 2, 2);
    otherGrid->addWidget(linkUrlLabel, 3, 0);
    // The link-url edit spans columns 1 and 2, under both radio buttons.
    otherGrid->addWidget(linkUrlLineEdit, 3, 1, 1, 2);
    otherGroupBox = new QGroupBox;
    otherGroupBox->setLayout(otherGrid);

    // Zero margins line the groups up with the panel's own edges.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(displayNameGroupBox);
    column->addWidget(iconGroupBox);
    column->addWidget(dynamicIconGroupBox);
    column->addWidget(otherGroupBox);
    // Called last because retranslate dereferences every widget pointer set above.
    retranslate();
}

void AskelMenuPanel::retranslate()
{
    // Translations come from the "Askel_MenuWidget" context, not from this class's name; all three
    // property labels share one text.
    for (QLabel* label : {iconPropertyLabel, dynamicIconPropertyLabel, displayNamePropertyLabel})
        label->setText(QCoreApplication::translate("Askel_MenuWidget", "Property:"));
    iconPathLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "Path:"));
    dynamicIconPathLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "Path:"));
    iconBrowseButton->setText(QCoreApplication::translate("Askel_MenuWidget", "Browse"));
    dynamicIconBrowseButton->setText(QCoreApplication::translate("Askel_MenuWidget", "Browse"));
    iconGroupBox->setTitle(QCoreApplication::translate("Askel_MenuWidget", "icon:"));
    dynamicIconGroupBox->setTitle(QCoreApplication::translate("Askel_MenuWidget", "dynamic-icon:"));
    displayNameGroupBox->setTitle(QCoreApplication::translate("Askel_MenuWidget", "display-name:"));
    otherGroupBox->setTitle(QCoreApplication::translate("Askel_MenuWidget", "other:"));
    displayNameLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "name:"));
    hideLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "hide:"));
    typeLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "type:"));
    configFileLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "config-file:"));
    linkUrlLabel->setText(QCoreApplication::translate("Askel_MenuWidget", "link-url:"));
    hideCheckBox->setText(QCoreApplication::translate("Askel_MenuWidget", "yes"));
    normalRadioButton->setText(QCoreApplication::translate("Askel_MenuWidget", "normal"));
    zylappRadioButton->setText(QCoreApplication::translate("Askel_MenuWidget", "zylapp"));
}
