#pragma once
// The property panel of a launcher menu editor: the visible "other:" group
// (type, arg, boot, Disable Home Button) and the icon, icon-animation,
// display-name and config-file controls, which are kept in step with the
// current entry but placed nowhere. Holds the widgets only; the editor owns the
// behaviour. The unplaced groups have no Qt parent and are owned here.

#include <QString>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class MenuPanel
{
public:
    // context: the translation context of the editor's texts.
    explicit MenuPanel(const char* context);
    ~MenuPanel();
    MenuPanel(const MenuPanel&) = delete;
    MenuPanel& operator=(const MenuPanel&) = delete;

    void retranslate();

    // "icon:" (unplaced)
    QGroupBox* groupBoxIcon = nullptr;
    QLabel* iconPropertyLabel = nullptr;
    QCheckBox* checkBoxIcon = nullptr;
    QLabel* iconPathLabel = nullptr;
    QLineEdit* lineEditIcon = nullptr;
    QPushButton* pushButtonBrowse = nullptr;
    // "icon-animation:" (unplaced)
    QGroupBox* groupBoxIconAnimation = nullptr;
    QLabel* animationPropertyLabel = nullptr;
    QCheckBox* checkBoxIconAnimation = nullptr;
    QLabel* animationModeLabel = nullptr;
    QComboBox* comboBoxIconAnimation = nullptr;
    // "display-name:" (unplaced)
    QGroupBox* groupBoxDisplayName = nullptr;
    QLabel* displayNamePropertyLabel = nullptr;
    QCheckBox* checkBoxDisplayName = nullptr;
    QLabel* displayNameLabel = nullptr;
    QLineEdit* lineEditDisplayName = nullptr;
    // "config-file:" (unplaced)
    QLabel* configFileLabel = nullptr;
    QLineEdit* lineEditConfigFile = nullptr;
    // "other:" (placed by the editor)
    QGroupBox* groupBoxOther = nullptr;
    QLabel* typeLabel = nullptr;
    QButtonGroup* buttonGroupType = nullptr;
    QRadioButton* radioButtonNormal = nullptr;
    QRadioButton* radioButtonZylapp = nullptr;
    QLabel* argLabel = nullptr;
    QLineEdit* lineEditArg = nullptr;
    QLabel* bootLabel = nullptr;
    QComboBox* comboBoxBootUp = nullptr;
    QLabel* disableHomeLabel = nullptr;
    QCheckBox* checkBoxDisableHomeButton = nullptr;

private:
    QString t(const char* source) const;

    const char* m_context;
    std::unique_ptr<QGroupBox> m_iconOwner;
    std::unique_ptr<QGroupBox> m_animationOwner;
    std::unique_ptr<QGroupBox> m_displayNameOwner;
    std::unique_ptr<QWidget> m_configFileOwner;
    std::unique_ptr<QButtonGroup> m_typeOwner;
};
