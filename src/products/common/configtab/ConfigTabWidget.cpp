/*
 * Base of the Config Setting tab. buildRows turns the data's rows into pairs of button and check
 * box, kept in two lists whose indexes match the rows. applyBox writes a box's state into the
 * shared flags byte and emits flagConfigChanged, and on_flagConfigChanged copies the byte back
 * into the shown boxes. The widget keeps a fixed size of 800 by 480.
 */
#include "ConfigTabWidget.h"

#include "Log.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

ConfigTabWidget::ConfigTabWidget(ConfigTabData tabData, QWidget* parent)
    : QWidget(parent), m_data(std::move(tabData))
{
    resize(800, 480);
    setMinimumSize(800, 480);
    setMaximumSize(800, 480);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Bold));
    setStyleSheet(QStringLiteral("QToolButton {background: transparent; border: none;}"));
}

QString ConfigTabWidget::t(const char* source) const
{
    return QCoreApplication::translate(m_data.trContext, source);
}

void ConfigTabWidget::buildRows()
{
    auto* inner = new QWidget;
    inner->setMaximumSize(650, 480);
    auto* grid = new QGridLayout(inner);
    for (const ConfigTabRow& r : qAsConst(m_data.rows)) {
        ConfigTabButton* button = createRowButton();
        button->setIcon(QIcon(r.icon));
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFocusPolicy(Qt::NoFocus);
        auto* box = new QCheckBox;
        // Hidden rows get the tab as parent, so they are still deleted with it, and they still
        // take an index in both lists, which keeps the indexes in step with the rows.
        if (r.hidden) {
            // Owned by the tab, as the placed rows are through the grid.
            button->setParent(this);
            box->setParent(this);
            button->setVisible(false);
            box->setVisible(false);
        } else {
            grid->addWidget(button, r.row, r.column);
            grid->addWidget(box, r.row, r.column + 1);
        }
        m_buttons.append(button);
        m_boxes.append(box);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(inner);
    retranslateUi();
}

void ConfigTabWidget::applyBox(unsigned char mask, bool checked)
{
    if (checked)
        *m_data.flags |= mask;
    else
        *m_data.flags &= static_cast<unsigned char>(~mask);
    emit flagConfigChanged();
}

void ConfigTabWidget::checkAllBoxes()
{
    for (QCheckBox* box : qAsConst(m_boxes))
        box->setChecked(true);
}

void ConfigTabWidget::on_flagConfigChanged()
{
    qCDebug(lcProducts) << "configwidget flag change";
    for (int i = 0; i < m_boxes.size(); ++i) {
        // Hidden boxes keep their own state. A shown box set to a new value emits toggled, and its
        // slot writes the same bit back.
        if (!m_data.rows.at(i).hidden)
            m_boxes[i]->setChecked(*m_data.flags & m_data.rows.at(i).mask);
    }
}

void ConfigTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ConfigTabWidget::retranslateUi()
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_buttons[i]->setText(t(m_data.rows.at(i).label));
        m_boxes[i]->setText(t("Enable"));
    }
}
