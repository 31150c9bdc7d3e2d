/*
 * Builds the editor's property widgets in four group boxes, a bare config-file widget and a
 * radio-button group, then sets the texts through retranslate. Widgets are made without parents
 * and handed to grid layouts; setLayout on a group box makes that box their Qt parent. The
 * unique_ptr owners then delete the unplaced groups, and their widgets with them, when the panel
 * goes. groupBoxOther has no owner here and is left to whoever places it.
 */
#include "MenuPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

MenuPanel::MenuPanel(const char* context) : m_context(context)
{
    // "icon:"
    iconPropertyLabel = new QLabel;
    checkBoxIcon = new QCheckBox;
    iconPathLabel = new QLabel;
    lineEditIcon = new QLineEdit;
    pushButtonBrowse = new QPushButton;
    // The path line, its label and Browse start disabled; enabling them is left to the editor.
    iconPathLabel->setEnabled(false);
    lineEditIcon->setEnabled(false);
    pushButtonBrowse->setEnabled(false);
    auto* iconGrid = new QGridLayout;
    iconGrid->addWidget(iconPropertyLabel, 0, 0);
    iconGrid->addWidget(checkBoxIcon, 0, 1);
    iconGrid->addWidget(iconPathLabel, 1, 0);
    iconGrid->addWidget(lineEditIcon, 1, 1);
    iconGrid->addWidget(pushButtonBrowse, 1, 2);
    m_iconOwner = std::make_unique<QGroupBox>();
    groupBoxIcon = m_iconOwner.get();
    groupBoxIcon->setLayout(iconGrid);

    // "icon-animation:"
    animationPropertyLabel = new QLabel;
    checkBoxIconAnimation = new QCheckBox;
    checkBoxIconAnimation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    animationModeLabel = new QLabel;
    comboBoxIconAnimation = new QComboBox;
    // Two blank entries whose texts retranslate fills: index 0 becomes zoomin and index 1 zoomax.
    comboBoxIconAnimation->addItem(QString());
    comboBoxIconAnimation->addItem(QString());
    comboBoxIconAnimation->setMinimumWidth(80);
    comboBoxIconAnimation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animationModeLabel->setEnabled(false);
    comboBoxIconAnimation->setEnabled(false);
    auto* animationGrid = new QGridLayout;
    animationGrid->addWidget(animationPropertyLabel, 0, 0);
    animationGrid->addWidget(checkBoxIconAnimation, 0, 1);
    animationGrid->addWidget(animationModeLabel, 1, 0);
    animationGrid->addWidget(comboBoxIconAnimation, 1, 1);
    m_animationOwner = std::make_unique<QGroupBox>();
    groupBoxIconAnimation = m_animationOwner.get();
    groupBoxIconAnimation->setLayout(animationGrid);

    // "display-name:"
    displayNamePropertyLabel = new QLabel;
    checkBoxDisplayName = new QCheckBox;
    displayNameLabel = new QLabel;
    lineEditDisplayName = new QLineEdit;
    displayNameLabel->setEnabled(false);
    lineEditDisplayName->setEnabled(false);
    auto* nameGrid = new QGridLayout;
    nameGrid->addWidget(displayNamePropertyLabel, 0, 0);
    nameGrid->addWidget(checkBoxDisplayName, 0, 1);
    nameGrid->addWidget(displayNameLabel, 1, 0);
    nameGrid->addWidget(lineEditDisplayName, 1, 1);
    m_displayNameOwner = std::make_unique<QGroupBox>();
    groupBoxDisplayName = m_displayNameOwner.get();
    groupBoxDisplayName->setLayout(nameGrid);

    // "config-file:"
    m_configFileOwner = std::make_unique<QWidget>();
    configFileLabel = new QLabel(m_configFileOwner.get());
    lineEditConfigFile = new QLineEdit(m_configFileOwner.get());
    // Set here only: retranslate does not touch this label, so it keeps the language in use at
    // construction.
    configFileLabel->setText(t("config-file:"));

    // "other:"
    argLabel = new QLabel;
    lineEditArg = new QLineEdit;
    bootLabel = new QLabel;
    comboBoxBootUp = new QComboBox;
    disableHomeLabel = new QLabel;
    checkBoxDisableHomeButton = new QCheckBox;
    typeLabel = new QLabel;
    m_typeOwner = std::make_unique<QButtonGroup>();
    buttonGroupType = m_typeOwner.get();
    radioButtonNormal = new QRadioButton;
    radioButtonZylapp = new QRadioButton;
    // The group keeps the two radio buttons exclusive, and normal is the starting choice.
    radioButtonNormal->setChecked(true);
    buttonGroupType->addButton(radioButtonNormal);
    buttonGroupType->addButton(radioButtonZylapp);
    auto* otherGrid = new QGridLayout;
    otherGrid->addWidget(typeLabel, 1, 0);
    otherGrid->addWidget(radioButtonNormal, 1, 1);
    otherGrid->addWidget(radioButtonZylapp, 1, 2);
    otherGrid->addWidget(argLabel, 2, 0);
    // A span of one row and two columns lets each field cover both radio-button columns.
    otherGrid->addWidget(lineEditArg, 2, 1, 1, 2);
    otherGrid->addWidget(bootLabel, 3, 0);
    otherGrid->addWidget(comboBoxBootUp, 3, 1, 1, 2);
    otherGrid->addWidget(disableHomeLabel, 4, 0);
    otherGrid->addWidget(checkBoxDisableHomeButton, 4, 1, 1, 2);
    groupBoxOther = new QGroupBox;
    groupBoxOther->setLayout(otherGrid);

    // All other texts are set in retranslate rather than here, so a later call after a language
    // change relabels the panel the same way.
    retranslate();
}

// Defined here, where the forward-declared widget types are complete, so the unique_ptr members
// can delete them.
MenuPanel::~MenuPanel() = default;

QString MenuPanel::t(const char* source) const
{
    // m_context is kept only as a pointer, so the context string must outlive the panel.
    return QCoreApplication::translate(m_context, source);
}

void MenuPanel::retranslate()
{
    iconPropertyLabel->setText(t("Property:"));
    animationPropertyLabel->setText(t("Property:"));
    displayNamePropertyLabel->setText(t("Property:"));
    iconPathLabel->setText(t("Path:"));
    pushButtonBrowse->setText(t("Browse"));
    groupBoxIcon->setTitle(t("icon:"));
    groupBoxIconAnimation->setTitle(t("icon-animation:"));
    groupBoxDisplayName->setTitle(t("display-name:"));
    groupBoxOther->setTitle(t("other:"));
    animationModeLabel->setText(t("Mode:"));
    comboBoxIconAnimation->setItemText(0, t("zoomin"));
    comboBoxIconAnimation->setItemText(1, t("zoomax"));
    displayNameLabel->setText(t("name:"));
    argLabel->setText(t("arg:"));
    bootLabel->setText(t("Boot:"));
    typeLabel->setText(t("type:"));
    radioButtonNormal->setText(t("normal"));
    radioButtonZylapp->setText(t("zylapp"));
    disableHomeLabel->setText(t("Disable Home Button:"));
}
