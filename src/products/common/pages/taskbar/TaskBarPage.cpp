/*
 * Builds the task bar editor: a count combo listing maxButtons down to 0, a preview strip with one
 * icon label per position, and one function combo per position. The count combo's position decides
 * how many icons and combos are shown and where the icons sit, and a function combo's change swaps
 * its icon. Both kinds of change clear saveFlag, which writeConfig and a complete readConfig set
 * again. The file stores each shown position's combo index + 1, and readConfig puts the values
 * back into the same combos.
 */
#include "TaskBarPage.h"

#include "PageText.h"
#include "SaveProblem.h"
#include "TaskBarConfigFile.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const int kIconSize = 45;
// The distance from one icon's left edge to the next: the 45 pixel icon plus a 10 pixel gap.
const int kIconStep = 55;
const int kIconTop = 45;
} // namespace

TaskBarPage::TaskBarPage(const TaskBarProfile& profile, const char* trContext, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_context(trContext)
{
    resize(700, 480);
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    auto* main = new QVBoxLayout;
    taskNames = translatedChoices();
    taskChoices = taskNames;

    countLabel = new QLabel(this);
    countComboBox = new QComboBox(this);
    countComboBox->setObjectName(QStringLiteral("countComboBox"));
    // Items run from maxButtons down to 0, so index i means maxButtons - i buttons. With 6
    // buttons, index 0 is 6, index 2 is 4 and index 6 is 0.
    for (int n = m_profile.maxButtons; n >= 0; --n)
        countComboBox->addItem(tr_(QByteArray::number(n).constData()));
    // The index is set before the signal is connected below, so building the page marks nothing as
    // edited. Every position starts shown, which matches index 0.
    countComboBox->setCurrentIndex(0);
    // The count is written to the file: changing it is an edit. The number is
    // taken from the position, not from the (translated) text.
    connect(countComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        constructSettingByType(QString::number(index < 0 ? 0 : m_profile.maxButtons - index));
        setSaveFlag_Slot();
    });
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(countComboBox);
    main->addLayout(countRow);

    previewLayout = new QHBoxLayout;
    createPreview();
    main->addLayout(previewLayout);
    taskLayout = new QVBoxLayout;
    createTaskComboBoxes();
    main->addLayout(taskLayout);
    setLayout(main);
    countLabel->setText(tr_("The number of quick buttons on taskbar") + QLatin1Char(':'));
    saveFlag = true;
}

QString TaskBarPage::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

QStringList TaskBarPage::translatedChoices() const
{
    QStringList names;
    for (const char* choice : m_profile.choices)
        names << tr_(choice);
    return names;
}

QPixmap TaskBarPage::icon(int choice) const
{
    if (choice < 0 || choice >= m_profile.choices.size())
        return QPixmap();
    return QPixmap(m_profile.iconPrefix + QStringLiteral("task") +
                   QLatin1String(m_profile.choices.at(choice)) + QStringLiteral(".png"));
}

void TaskBarPage::createPreview()
{
    if (!previewWidget) {
        previewWidget = new QWidget(this);
        previewWidget->setObjectName(QStringLiteral("previewWidget"));
        previewWidget->setFixedSize(365, 100);
        previewWidget->setStyleSheet(QStringLiteral("border-image:url(") + m_profile.iconPrefix +
                                     QStringLiteral("TaskBackground.png)"));
        previewWidget->setVisible(true);
        previewLayout->addWidget(previewWidget);
    }
    // taskNames are the translated choices themselves, so each name normally maps to its own
    // index. A name missing from the list, or a count other than maxButtons, falls back to choice
    // i at position i.
    const QStringList translated = translatedChoices();
    QList<int> shown;
    for (const QString& name : qAsConst(taskNames))
        shown << translated.indexOf(name);
    if (shown.size() != m_profile.maxButtons || shown.contains(-1)) {
        shown.clear();
        for (int i = 0; i < m_profile.maxButtons; ++i)
            shown << i;
    }
    // One label per position, starting at x = 20 and spaced kIconStep apart;
    // constructSettingByType later hides and moves them.
    for (int i = 0; i < m_profile.maxButtons; ++i) {
        auto* label = new QLabel(previewWidget);
        label->setPixmap(icon(shown.at(i)));
        label->setGeometry(20 + kIconStep * i, kIconTop, kIconSize, kIconSize);
        iconLabels << label;
    }
}

void TaskBarPage::createTaskComboBoxes()
{
    for (int i = 0; i < m_profile.maxButtons; ++i) {
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("taskComboBox%1").arg(i));
        box->addItems(taskChoices);
        // Position i starts on the choice of the same index. Where there are fewer choices than
        // positions, taskNames.value gives an empty name and the box gets index -1.
        box->setCurrentIndex(taskChoices.indexOf(taskNames.value(i)));
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &TaskBarPage::configBoxIndexChanged);
        taskLayout->addWidget(box);
        taskComboBoxes << box;
    }
}

void TaskBarPage::constructSettingByType(const QString& count)
{
    const int n = count.toInt();
    // Centres the n shown icons in the 365 pixel strip. For n = 6, x = (360 - 330) / 2 = 15; for n
    // = 3, x = (365 - 165) / 2 = 100. For n = 0 no label is placed.
    int x = (n % 2 == 0 ? 360 - kIconStep * n : 365 - kIconStep * n) / 2;
    for (int i = 0; i < m_profile.maxButtons; ++i) {
        // Positions at or past n hide both their icon and their combo; shown icons are laid side
        // by side from x.
        const bool shown = i < n;
        iconLabels.at(i)->setVisible(shown);
        taskComboBoxes.at(i)->setVisible(shown);
        if (shown) {
            iconLabels.at(i)->setGeometry(x, kIconTop, kIconSize, kIconSize);
            x += kIconStep;
        }
    }
}

void TaskBarPage::configBoxIndexChanged(int index)
{
    if (index < 0)
        return;
    // The sender's place among taskComboBoxes tells which icon to swap. A call that comes from
    // none of them changes only the flag.
    const int position = taskComboBoxes.indexOf(qobject_cast<QComboBox*>(sender()));
    if (position >= 0)
        iconLabels.at(position)->setPixmap(icon(index));
    saveFlag = false;
}

void TaskBarPage::setSaveFlag_Slot()
{
    saveFlag = false;
}

int TaskBarPage::buttonCount() const
{
    const int index = countComboBox->currentIndex();
    // An empty count combo (index -1) counts as 0 buttons.
    return index < 0 ? 0 : m_profile.maxButtons - index;
}

QList<int> TaskBarPage::choices() const
{
    QList<int> values;
    for (const QComboBox* box : taskComboBoxes)
        values << box->currentIndex() + 1;
    return values;
}

QList<QRect> TaskBarPage::iconGeometries() const
{
    QList<QRect> rects;
    for (const QLabel* label : iconLabels)
        rects << label->geometry();
    return rects;
}

QList<bool> TaskBarPage::shownPositions() const
{
    QList<bool> shown;
    for (const QComboBox* box : taskComboBoxes)
        shown << box->isVisibleTo(this);
    return shown;
}

QString TaskBarPage::duplicateWarning() const
{
    return tr_("Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.");
}

bool TaskBarPage::writeConfig(const QString& path)
{
    // Only the shown positions are written and checked. An earlier equal value makes indexOf
    // return less than i: [2, 5, 2] is refused at i = 2, where indexOf gives 0.
    const QList<int> values = choices().mid(0, buttonCount());
    for (int i = 0; i < values.size(); ++i) {
        if (values.indexOf(values.at(i)) != i) {
            // Told once, by the save's own message.
            SaveProblem::refuse(duplicateWarning());
            return false;
        }
    }
    if (!TaskBarConfigFile::write(path, values))
        return false;
    saveFlag = true;
    return true;
}

void TaskBarPage::readConfig(const QString& path)
{
    // Each combo that actually changes below fires its signal: the count re-lays the preview, a
    // task change swaps its icon, and both clear saveFlag. Only a read that reached the end
    // without an XML error sets it back.
    const TaskBarConfigRead read = TaskBarConfigFile::read(path, m_profile.maxButtons);
    if (!read.ok)
        return;
    // Values no choice stands for keep what the page shows.
    if (read.count && *read.count >= 0 && *read.count <= m_profile.maxButtons)
        countComboBox->setCurrentIndex(m_profile.maxButtons - *read.count);
    // Keys come only from task1 to task<maxButtons>, so at(it.key()) stays within taskComboBoxes.
    // Values outside 1 to the number of choices are skipped.
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it) {
        if (it.value() >= 1 && it.value() <= m_profile.choices.size())
            taskComboBoxes.at(it.key())->setCurrentIndex(it.value() - 1);
    }
    if (read.complete)
        saveFlag = true;
}

void TaskBarPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TaskBarPage::retranslateUi()
{
    taskNames = translatedChoices();
    taskChoices = taskNames;
    countLabel->setText(tr_("The number of quick buttons on taskbar") + QLatin1Char(':'));
    for (QComboBox* box : qAsConst(taskComboBoxes)) {
        // Blocked so that rebuilding the items neither swaps icons nor marks the page edited. The
        // index is restored by position after the clear, since the choices keep their order.
        const QSignalBlocker blocker(box);
        const int index = box->currentIndex();
        box->clear();
        box->addItems(taskChoices);
        box->setCurrentIndex(index);
    }
}
