#include "Fenzic_LayoutConfigWidget.h"

#include "Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

Fenzic_LayoutConfigWidget::Fenzic_LayoutConfigWidget(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QHBoxLayout;
    m_onlySoftKeyLabel = new QLabel(tr("Only Config SoftKey:"));
    m_onlySoftKeyCheckBox = new QCheckBox(this);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_onlySoftKeyLabel);
    checkRow->addWidget(m_onlySoftKeyCheckBox);
    outer->addLayout(checkRow);
    connect(m_onlySoftKeyCheckBox, &QCheckBox::toggled, this, &Fenzic_LayoutConfigWidget::signalChangeLayout);

    m_softKeyTypeLabel = new QLabel(tr("Soft key type:"));
    m_softKeyTypeComboBox = new QComboBox(this);
    fillTypes();
    m_softKeyTypeComboBox->setCurrentIndex(0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_softKeyTypeLabel);
    typeRow->addWidget(m_softKeyTypeComboBox);
    outer->addLayout(typeRow);
    connect(m_softKeyTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Fenzic_LayoutConfigWidget::signalMenuTypeChanged);
    setLayout(outer);
}

void Fenzic_LayoutConfigWidget::fillTypes()
{
    m_softKeyTypeComboBox->addItem(tr("None"));
    m_softKeyTypeComboBox->addItem(tr("Only one"));
    m_softKeyTypeComboBox->addItem(tr("Both"));
}

void Fenzic_LayoutConfigWidget::slotParseMenuType(int type)
{
    m_softKeyTypeComboBox->setCurrentIndex(type);
}

void Fenzic_LayoutConfigWidget::slotParseChangeLayout(bool on)
{
    m_onlySoftKeyCheckBox->setChecked(on);
}

void Fenzic_LayoutConfigWidget::retranslateUi()
{
    qCDebug(lcProducts) << "retranslateUi Fenzic_LayoutConfigWidget ++++++++++++++++++++++++++++++";
    m_onlySoftKeyLabel->setText(tr("Only Config SoftKey:"));
    m_softKeyTypeLabel->setText(tr("Soft key type:"));
    const int index = m_softKeyTypeComboBox->currentIndex();
    {
        // Refilling passes through -1 and 0; the grid would take those as a
        // changed soft-key type, so the refill stays silent.
        const QSignalBlocker blocker(m_softKeyTypeComboBox);
        m_softKeyTypeComboBox->clear();
        fillTypes();
        m_softKeyTypeComboBox->setCurrentIndex(index);
    }
}

void Fenzic_LayoutConfigWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
