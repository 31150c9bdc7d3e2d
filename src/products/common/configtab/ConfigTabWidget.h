#pragma once
// The Config Setting tab: one row per page group with an "Enable" box that
// sets or clears the group's bit of the product's configuration-flags byte.
// A product's tab derives from it, builds the rows with its own buttons,
// connects each box to its named slot and checks them all.

#include "ConfigTabButton.h"
#include "ConfigTabData.h"

#include <QVector>
#include <QWidget>

class QCheckBox;

class ConfigTabWidget : public QWidget
{
    Q_OBJECT
public:
    ConfigTabWidget(ConfigTabData tabData, QWidget* parent);

    QCheckBox* box(int row) const { return m_boxes.value(row); }
    ConfigTabButton* button(int row) const { return m_buttons.value(row); }
    const ConfigTabData& data() const { return m_data; }

signals:
    void flagConfigChanged();

public slots:
    // Shows the byte in the shown boxes; a box that changes writes its bit back.
    void on_flagConfigChanged();

protected:
    // Builds the rows with buttons from createRowButton().
    void buildRows();
    virtual ConfigTabButton* createRowButton() = 0;
    // Sets or clears mask in the byte and announces the change.
    void applyBox(unsigned char mask, bool checked);
    // Checks every box, in row order.
    void checkAllBoxes();
    void changeEvent(QEvent* event) override;
    void retranslateUi();

private:
    QString t(const char* source) const;

    ConfigTabData m_data;
    QVector<ConfigTabButton*> m_buttons;
    QVector<QCheckBox*> m_boxes;
};
