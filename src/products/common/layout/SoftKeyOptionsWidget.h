#pragma once
// The soft-key options under a home-screen editor: "Only Config SoftKey:"
// and the soft-key type, whose index is the value the grid keeps and
// desktop_config.xml stores. Products differ only in the labels of the
// types. Keeps no value of its own: changes go out at once, values read
// from a file come in by slots.

#include "LayoutProfile.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

class SoftKeyOptionsWidget : public QWidget
{
    Q_OBJECT
public:
    // The types are the profile's, translated in the context of the product's class.
    SoftKeyOptionsWidget(const LayoutProfile& profile, QWidget* parent);

    QComboBox* softKeyTypeComboBox() const { return m_softKeyTypeComboBox; }
    QCheckBox* onlySoftKeyCheckBox() const { return m_onlySoftKeyCheckBox; }
    // Products call it once they are constructed, so texts take their context.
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
    QString translated(const QString& text) const;

    QStringList m_typeLabels;
    QLabel* m_softKeyTypeLabel = nullptr;
    QLabel* m_onlySoftKeyLabel = nullptr;
    QComboBox* m_softKeyTypeComboBox = nullptr;
    QCheckBox* m_onlySoftKeyCheckBox = nullptr;
};
