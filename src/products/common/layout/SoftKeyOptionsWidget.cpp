/*
 * Two controls, a check box and a type combo box. They pass user changes straight out as signals
 * and take values read from a file through slots. Their labels and the type texts are filled in
 * only by retranslateUi, so they stay blank until a product calls it or a language change arrives.
 */
#include "SoftKeyOptionsWidget.h"

#include "Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

SoftKeyOptionsWidget::SoftKeyOptionsWidget(const LayoutProfile& profile, QWidget* parent)
    : QWidget(parent), m_typeLabels(profile.softKeyTypes)
{
    auto* outer = new QHBoxLayout;
    m_onlySoftKeyLabel = new QLabel;
    m_onlySoftKeyCheckBox = new QCheckBox(this);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_onlySoftKeyLabel);
    checkRow->addWidget(m_onlySoftKeyCheckBox);
    outer->addLayout(checkRow);
    connect(m_onlySoftKeyCheckBox, &QCheckBox::toggled, this, &SoftKeyOptionsWidget::signalChangeLayout);

    m_softKeyTypeLabel = new QLabel;
    m_softKeyTypeComboBox = new QComboBox(this);
    // The items start with empty text and are named by retranslateUi. The item index is the type
    // value.
    for (int i = 0; i < m_typeLabels.size(); ++i)
        m_softKeyTypeComboBox->addItem(QString());
    // This runs before the signal is connected, so building the widget emits no type change.
    m_softKeyTypeComboBox->setCurrentIndex(0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_softKeyTypeLabel);
    typeRow->addWidget(m_softKeyTypeComboBox);
    outer->addLayout(typeRow);
    connect(m_softKeyTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SoftKeyOptionsWidget::signalMenuTypeChanged);
    setLayout(outer);
}

QString SoftKeyOptionsWidget::translated(const QString& text) const
{
    // The translation key is the UTF-8 form of the text, looked up under the class name of the
    // object at run time.
    return QCoreApplication::translate(metaObject()->className(), text.toUtf8().constData());
}

void SoftKeyOptionsWidget::slotParseMenuType(int type)
{
    // The combo box signal is connected, so a change of index here is sent out again as
    // signalMenuTypeChanged. Setting the current value sends nothing.
    m_softKeyTypeComboBox->setCurrentIndex(type);
}

void SoftKeyOptionsWidget::slotParseChangeLayout(bool on)
{
    // toggled, and with it signalChangeLayout, fires only when the state actually changes.
    m_onlySoftKeyCheckBox->setChecked(on);
}

void SoftKeyOptionsWidget::retranslateUi()
{
    qCDebug(lcProducts).noquote() << QStringLiteral("retranslateUi %1 ++++++++++++++++++++++++++++++")
                                         .arg(QLatin1String(metaObject()->className()));
    m_onlySoftKeyLabel->setText(translated(QStringLiteral("Only Config SoftKey:")));
    m_softKeyTypeLabel->setText(translated(QStringLiteral("Soft key type:")));
    // Only the texts change: the type shown stays, and no change is announced.
    for (int i = 0; i < m_typeLabels.size(); ++i)
        m_softKeyTypeComboBox->setItemText(i, translated(m_typeLabels.at(i)));
}

void SoftKeyOptionsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
