/*
 * Builds the widget-order page from a WidgetOrderProfile: optional dial-pad boxes (a hidden
 * soft-key type box plus DTMF size and colour), an optional IP-visibility box, the applet-type
 * box, an icon preview row and one order combo box per setting. widgetNames holds the translated
 * setting names in profile order and widgetOrder holds translated names in display order, while
 * files and icons use the profile's plain names at the same indexes. Edits clear saveFlag;
 * writeConfig checks the chosen order and writes the order, act and DTMF files, and readConfig
 * restores them. Only applet type 0 gets a preview and order boxes.
 */
#include "WidgetOrderPage.h"

#include "AppGlobals.h"
#include "PageText.h"
#include "SaveProblem.h"
#include "WidgetOrderFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

QString WidgetOrderPage::actFile()
{
    return tmpDir + QStringLiteral("/act_config.xml");
}

QString WidgetOrderPage::dtmfFile()
{
    return tmpDir + QStringLiteral("/dtmf_config.xml");
}

namespace {
QString desktopFile()
{
    return tmpDir + QStringLiteral("/desktop_config.xml");
}
} // namespace

WidgetOrderPage::WidgetOrderPage(const WidgetOrderProfile& profile, const char* trContext, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_context(trContext)
{
    resize(700, 480);
    // Equal minimum and maximum sizes fix the page at 600×400.
    setMaximumSize(600, 400);
    setMinimumSize(600, 400);
    auto* main = new QVBoxLayout;

    if (m_profile.dialPad) {
        // The soft-key row is never shown; its box only feeds the layout editor.
        softKeyTypeLabel = new QLabel;
        softKeyTypeBox = new QComboBox(this);
        softKeyTypeBox->setObjectName(QStringLiteral("softKeyTypeBox"));
        fill(softKeyTypeBox, m_profile.softKeyTypes);
        softKeyTypeLabel->hide();
        softKeyTypeBox->hide();
        // The box is hidden, but a change made to it through the layout editor or readMenuType
        // still marks the page unsaved.
        connect(softKeyTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WidgetOrderPage::setSaveFlag_Slot);

        dtmfSizeLabel = new QLabel;
        dtmfSizeBox = new QComboBox;
        dtmfSizeBox->setObjectName(QStringLiteral("dtmfSizeBox"));
        fill(dtmfSizeBox, m_profile.dtmfSizes);
        auto* sizeRow = new QHBoxLayout;
        sizeRow->addWidget(dtmfSizeLabel);
        sizeRow->addWidget(dtmfSizeBox);
        main->addLayout(sizeRow);
        connect(dtmfSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WidgetOrderPage::setSaveFlag_Slot);

        dtmfColorLabel = new QLabel;
        dtmfColorBox = new QComboBox;
        dtmfColorBox->setObjectName(QStringLiteral("dtmfColorBox"));
        fill(dtmfColorBox, m_profile.dtmfColors);
        auto* colorRow = new QHBoxLayout;
        colorRow->addWidget(dtmfColorLabel);
        colorRow->addWidget(dtmfColorBox);
        main->addLayout(colorRow);
        connect(dtmfColorBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WidgetOrderPage::setSaveFlag_Slot);
    }

    if (m_profile.ipAddress) {
        ipVisibleLabel = new QLabel;
        ipVisibleCheckBox = new QCheckBox;
        ipVisibleCheckBox->setObjectName(QStringLiteral("ipVisibleCheckBox"));
        // This stays the value saved when no act_config.xml gives one.
        ipVisibleCheckBox->setChecked(true);
        if (m_profile.ipRowShown) {
            auto* ipRow = new QHBoxLayout;
            ipRow->addWidget(ipVisibleLabel);
            ipRow->addWidget(ipVisibleCheckBox);
            main->addLayout(ipRow);
        } else {
            // Hidden widgets are parented to the page so it owns them; writeConfig still writes
            // the box's state.
            ipVisibleLabel->setParent(this);
            ipVisibleCheckBox->setParent(this);
            ipVisibleLabel->hide();
            ipVisibleCheckBox->hide();
        }
        // act_config.xml carries it: ticking the box is an edit.
        connect(ipVisibleCheckBox, &QCheckBox::toggled, this, &WidgetOrderPage::setSaveFlag_Slot);
    }

    widgetNames = translatedNames();
    // Until a file is read, the display order is the profile's order.
    widgetOrder = widgetNames;

    typeLabel = new QLabel(this);
    typeLabel->setObjectName(QStringLiteral("typeLabel"));
    typeBox = new QComboBox(this);
    typeBox->setObjectName(QStringLiteral("typeBox"));
    // The box is filled before the connect below, so adding its first item does not call
    // constructSettingByType.
    fill(typeBox, m_profile.appletTypes);
    if (m_profile.typeRowShown) {
        auto* typeRow = new QHBoxLayout;
        typeRow->addWidget(typeLabel);
        typeRow->addWidget(typeBox);
        // Inserting at index 0 puts the type row above the dial-pad and IP rows.
        main->insertLayout(0, typeRow);
    } else {
        typeLabel->hide();
        typeBox->hide();
    }
    connect(typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WidgetOrderPage::constructSettingByType);

    previewLayout = new QHBoxLayout;
    previewLayout->setSpacing(0);
    // createPreview and createOrderComboBoxes read typeBox's index, so typeBox must be built
    // first.
    createPreview();
    main->addLayout(previewLayout);
    orderLayout = new QVBoxLayout;
    createOrderComboBoxes();
    main->addLayout(orderLayout);
    setLayout(main);

    setDialPadTexts();
    if (ipVisibleLabel)
        ipVisibleLabel->setText(tr_("IPAddress Visible:"));
    typeLabel->setText(tr_("Choose the type to edit") + QLatin1Char(':'));
    // A freshly built page counts as saved, whatever signals its setup fired.
    saveFlag = true;
}

void WidgetOrderPage::setDialPadTexts()
{
    if (!m_profile.dialPad)
        return;
    dtmfSizeLabel->setText(tr_("Dial dtmf softkey size:"));
    dtmfColorLabel->setText(tr_("Dial dtmf softkey color:"));
    softKeyTypeLabel->setText(tr_("Soft key type:"));
}

QString WidgetOrderPage::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

QStringList WidgetOrderPage::translatedNames() const
{
    QStringList names;
    for (const char* plain : m_profile.plainNames)
        names << tr_(plain);
    return names;
}

QPixmap WidgetOrderPage::icon(const QString& plainName) const
{
    // The path is prefix + plain name + ".png"; for example, prefix P and name Clock give
    // PClock.png.
    return QPixmap(m_profile.iconPrefix + plainName + QStringLiteral(".png"));
}

void WidgetOrderPage::fill(QComboBox* box, const QList<const char*>& items)
{
    // Items are appended and translated in the page's context; callers that refill a box clear it
    // first.
    for (const char* item : items)
        box->addItem(tr_(item));
}

void WidgetOrderPage::selectIndex(QComboBox* box, int index)
{
    if (index >= 0 && index < box->count()) // a value the box does not offer keeps the choice
        box->setCurrentIndex(index);
}

void WidgetOrderPage::setTypeIndex(int index)
{
    // A change of index emits currentIndexChanged and so calls constructSettingByType.
    if (typeBox)
        typeBox->setCurrentIndex(index);
}

void WidgetOrderPage::setSaveFlag_Slot()
{
    saveFlag = false;
}

void WidgetOrderPage::constructSettingByType(int) {}

void WidgetOrderPage::clearPreview()
{
    // Deleting the labels also takes them out of previewLayout.
    qDeleteAll(previewIcons);
    previewIcons.clear();
    delete previewSpacer;
    previewSpacer = nullptr;
    m_previewNames.clear();
}

void WidgetOrderPage::createPreview()
{
    clearPreview();
    const int type = typeBox->currentIndex();
    previewSpacer = new QLabel;
    previewSpacer->setFixedSize(500, 48);
    QStringList plain;
    const int count = m_profile.plainNames.size();
    bool matches = widgetOrder.size() == count;
    // Each display entry is mapped to its plain name through its index in widgetNames. With names
    // [A,B,C], the order [C,A,B] gives [c,a,b], the plain names at indexes 2, 0 and 1.
    for (int i = 0; matches && i < count; ++i) {
        const int index = widgetNames.indexOf(widgetOrder.at(i));
        matches = index >= 0;
        if (matches)
            plain << QLatin1String(m_profile.plainNames.at(index));
    }
    // A size mismatch or any unknown or empty entry falls back to the profile order, so [C,"",B]
    // previews as [a,b,c].
    if (!matches) {
        plain.clear();
        for (const char* name : m_profile.plainNames)
            plain << QLatin1String(name);
    }
    // The spacer exists before this return, so the next clearPreview deletes it even when no icons
    // were added.
    if (type != 0)
        return;
    for (const QString& name : plain) {
        auto* label = new QLabel;
        label->setPixmap(icon(name));
        previewLayout->addWidget(label);
        previewIcons << label;
    }
    previewLayout->addWidget(previewSpacer);
    m_previewNames = plain;
}

void WidgetOrderPage::clearOrderComboBoxes()
{
    qDeleteAll(orderBoxes);
    orderBoxes.clear();
}

void WidgetOrderPage::createOrderComboBoxes()
{
    clearOrderComboBoxes();
    // For any other type no boxes are built, so chosenOrder returns an empty list.
    if (typeBox->currentIndex() != 0)
        return;
    for (int position = 0; position < m_profile.plainNames.size(); ++position) {
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("orderBox%1").arg(position));
        box->addItems(widgetNames);
        // An empty or unknown entry gives index -1 and an unselected box. The connect comes after
        // this, so the initial choice is not an edit.
        box->setCurrentIndex(widgetNames.indexOf(widgetOrder.value(position)));
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WidgetOrderPage::configBoxIndexChanged);
        orderLayout->addWidget(box);
        orderBoxes << box;
    }
}

void WidgetOrderPage::configBoxIndexChanged(int index)
{
    // A box's index is also the setting's index in plainNames, because every box lists widgetNames
    // in profile order.
    if (index < 0 || index >= m_profile.plainNames.size())
        return;
    const QString name = QLatin1String(m_profile.plainNames.at(index));
    // sender() tells which position's box changed; the preview is only updated when an icon exists
    // at that position.
    const int position = orderBoxes.indexOf(qobject_cast<QComboBox*>(sender()));
    if (position >= 0 && position < previewIcons.size()) {
        previewIcons.at(position)->setPixmap(icon(name));
        m_previewNames[position] = name;
    }
    saveFlag = false;
}

QStringList WidgetOrderPage::chosenOrder() const
{
    QStringList names;
    for (const QComboBox* box : orderBoxes) {
        const int index = box->currentIndex();
        // An unselected box (index -1) gives an empty name.
        names << (index >= 0 && index < m_profile.plainNames.size()
                      ? QLatin1String(m_profile.plainNames.at(index))
                      : QString());
    }
    return names;
}

QString WidgetOrderPage::duplicateWarning() const
{
    return tr_(m_profile.duplicateWarning);
}

bool WidgetOrderPage::writeConfig(const QString& path)
{
    const QStringList order = chosenOrder();
    QStringList distinct = order;
    // A position without a setting has no element name to write.
    if (distinct.removeDuplicates() > 0 || order.contains(QString())) {
        // Told once, by the save's own message.
        SaveProblem::refuse(duplicateWarning());
        return false;
    }
    // The order file is written first, and a failure there leaves the act and DTMF files
    // untouched.
    if (!WidgetOrderFiles::writeOrder(path, order))
        return false;
    const bool act =
        !ipVisibleCheckBox || WidgetOrderFiles::writeAct(actFile(), ipVisibleCheckBox->isChecked());
    // Both files are attempted before the check below, and the sizes and colours are stored as the
    // boxes' indexes. If either write fails, saveFlag stays false even though the order file was
    // already written.
    const bool dtmf = !m_profile.dialPad || WidgetOrderFiles::writeDtmf(dtmfFile(), dtmfSizeBox->currentIndex(),
                                                                       dtmfColorBox->currentIndex());
    if (!act || !dtmf)
        return false;
    saveFlag = true;
    return true;
}

void WidgetOrderPage::readConfig(const QString& path)
{
    QStringList known;
    for (const char* name : m_profile.plainNames)
        known << QLatin1String(name);
    const WidgetOrderRead read = WidgetOrderFiles::readOrder(path, known);
    // An unreadable order file also leaves the IP and DTMF state unread.
    if (!read.ok)
        return;
    QStringList order;
    for (const QString& plain : read.order) {
        const int index = known.indexOf(plain);
        order << (index >= 0 ? widgetNames.at(index) : QString());
    }
    // Fewer positions than settings restores the profile order; for example, a file numbering 1 to
    // 3 for four settings is dropped.
    widgetOrder = order.size() < m_profile.plainNames.size() ? widgetNames : order;
    // The type goes back to 0 before rebuilding, because only type 0 gets a preview and order
    // boxes.
    setTypeIndex(0);
    createPreview();
    createOrderComboBoxes();
    if (ipVisibleCheckBox) {
        if (const auto shown = WidgetOrderFiles::readAct(actFile()))
            ipVisibleCheckBox->setChecked(*shown);
    }
    if (m_profile.dialPad) {
        const WidgetDtmfRead dtmf = WidgetOrderFiles::readDtmf(dtmfFile());
        if (dtmf.size)
            selectIndex(dtmfSizeBox, *dtmf.size);
        if (dtmf.color)
            selectIndex(dtmfColorBox, *dtmf.color);
    }
    // The page now shows what its files hold.
    saveFlag = true;
}

bool WidgetOrderPage::writeMenuType()
{
    // A page without a dial pad has no soft-key box and counts as written; the box's index is
    // saved as the menuType.
    return !softKeyTypeBox || WidgetOrderFiles::writeMenuType(desktopFile(), softKeyTypeBox->currentIndex());
}

void WidgetOrderPage::readMenuType()
{
    if (!softKeyTypeBox)
        return;
    if (const auto type = WidgetOrderFiles::readMenuType(desktopFile()))
        softKeyTypeBox->setCurrentIndex(*type);
}

void WidgetOrderPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base handler runs after the texts are replaced.
    QWidget::changeEvent(event);
}

void WidgetOrderPage::retranslateUi()
{
    if (ipVisibleLabel)
        ipVisibleLabel->setText(tr_("IPAddress Visible:"));
    setDialPadTexts();
    // Refilling the boxes is no edit, and the layout editor's soft keys stay.
    const QList<QPair<QComboBox*, const QList<const char*>*>> boxes{{dtmfSizeBox, &m_profile.dtmfSizes},
                                                                    {dtmfColorBox, &m_profile.dtmfColors},
                                                                    {softKeyTypeBox, &m_profile.softKeyTypes},
                                                                    {typeBox, &m_profile.appletTypes}};
    for (const auto& b : boxes) {
        if (!b.first)
            continue;
        // The blocker keeps clear() and the refill from emitting currentIndexChanged. Without it,
        // the refill would clear saveFlag or call constructSettingByType, and the saved index is
        // put back afterwards.
        const QSignalBlocker blocker(b.first);
        const int index = b.first->currentIndex();
        b.first->clear();
        fill(b.first, *b.second);
        b.first->setCurrentIndex(index);
    }
    const QStringList oldNames = widgetNames;
    widgetNames = translatedNames();
    for (QString& entry : widgetOrder) {
        // Entries are matched to the old translation by index and replaced with the new one; an
        // empty entry finds no match and stays empty.
        const int index = oldNames.indexOf(entry);
        if (index >= 0)
            entry = widgetNames.at(index);
    }
    typeLabel->setText(tr_("Choose the type to edit") + QLatin1Char(':'));
    // Order boxes keep their positions by index, and the preview is unaffected because its icons
    // are named by plain names.
    for (QComboBox* box : qAsConst(orderBoxes)) {
        const QSignalBlocker blocker(box);
        const int index = box->currentIndex();
        box->clear();
        box->addItems(widgetNames);
        box->setCurrentIndex(index);
    }
}
