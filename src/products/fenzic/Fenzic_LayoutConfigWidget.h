#pragma once
// The soft-key options of the Fenzic home screens: "Only Config SoftKey:"
// and the soft-key type (0 None, 1 Only one, 2 Both). Keeps no value of its
// own: changes go out at once, values read from a file come in by slots.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

class Fenzic_LayoutConfigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Fenzic_LayoutConfigWidget(QWidget* parent);

    QComboBox* softKeyTypeComboBox() const { return m_softKeyTypeComboBox; }
    QCheckBox* onlySoftKeyCheckBox() const { return m_onlySoftKeyCheckBox; }
    void retranslateUi();

signals:
    void signalMenuTypeChanged(int type);
    void signalChangeLayout(bool on);

public slots:
    void slotParseMenuType(int type);
    void slotParseChangeLayout(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillTypes();

    QLabel* m_softKeyTypeLabel = nullptr;
    QLabel* m_onlySoftKeyLabel = nullptr;
    QComboBox* m_softKeyTypeComboBox = nullptr;
    QCheckBox* m_onlySoftKeyCheckBox = nullptr;
};
