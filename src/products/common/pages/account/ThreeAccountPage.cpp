/*
 * Builds the three-account page. One list row per account carries all that account's values in its
 * columns. The form on the right mirrors the row in m_shown, and each edit writes straight back
 * into that row and clears saveFlag. Showing another account first points m_shown at nothing, so
 * refilling the form writes nowhere, then points it at the new row. readConfigFile fills the rows
 * from the file and shows Account 1 through selectFirstItem, writeConfigFile writes the rows out
 * in kElements order, and the profile, held by reference, picks the icons, captions and
 * translation context.
 */
#include "ThreeAccountPage.h"

#include "PageXml.h"
#include "StrictIntValidator.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

// Untranslated row labels, one per account in row order, passed through t() each time the page is
// retranslated.
const char* const kAccounts[] = {"Account 1", "Account 2", "Account 3"};

// The text elements of an account, in file order, with their columns.
const struct
{
    const char* name;
    int column;
} kElements[] = {
    {"index", ThreeAccountPage::IndexColumn},    {"active", ThreeAccountPage::ActiveColumn},
    {"pos", ThreeAccountPage::PosColumn},        {"name", ThreeAccountPage::NameColumn},
    {"server", ThreeAccountPage::ServerColumn},  {"outbound-proxy", ThreeAccountPage::OutboundProxyColumn},
    {"auth-id", ThreeAccountPage::AuthIdColumn}, {"auth-pwd", ThreeAccountPage::AuthPwdColumn},
    {"user-id", ThreeAccountPage::UserIdColumn}, {"display-name", ThreeAccountPage::DisplayNameColumn}};

} // namespace

ThreeAccountPage::ThreeAccountPage(const ThreeAccountProfile& profile, QWidget* parent)
    : QWidget(parent), m_profile(profile)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    treeWidget = new QTreeWidget(this);
    treeWidget->setColumnCount(1);
    treeWidget->setIconSize(QSize(32, 32));
    treeWidget->setFont(QFont(QStringLiteral("SansSerif"), 12, QFont::Bold));
    treeWidget->setMinimumWidth(265);
    treeWidget->setMaximumWidth(280);
    treeWidget->setStyleSheet(QStringLiteral("QTreeView::item:hover{background-color:rgba(0,255,0,50)}"
                                             "QTreeView::item:selected{background-color:rgba(255,0,0,100)}"));
    // Every row starts inactive and unlocked, with position and index equal to its number, so
    // account 2 starts with pos and index 2; readConfigFile may overwrite each of these.
    for (int n = 0; n < AccountCount; ++n) {
        auto* item = new QTreeWidgetItem;
        item->setIcon(LabelColumn, QIcon(m_profile.iconPrefix + QStringLiteral("account%1.png").arg(n + 1)));
        item->setText(ActiveColumn, QStringLiteral("0"));
        item->setText(PosColumn, QString::number(n + 1));
        item->setText(IndexColumn, QString::number(n + 1));
        item->setText(LockColumn, QStringLiteral("0"));
        accountItems[n] = item;
        treeWidget->addTopLevelItem(item);
    }
    // Made current before currentItemChanged is connected, so this does not fill the form yet; the
    // emit at the end of the constructor does.
    treeWidget->setCurrentItem(accountItems[0]);

    formPanel = new QWidget(this);
    // Labels and controls are made without a parent and take one from the layout or hidden widget
    // they are put into below.
    for (QLabel*& label : m_labels)
        label = new QLabel;
    const auto box = [] {
        auto* b = new QCheckBox;
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return b;
    };
    const auto line = [] {
        auto* e = new QLineEdit;
        e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return e;
    };
    lockCheckBox = box();
    activeCheckBox = box();
    indexLineEdit = line();
    posLineEdit = line();
    nameLineEdit = line();
    serverLineEdit = line();
    outboundProxyLineEdit = line();
    authIdLineEdit = line();
    authPwdLineEdit = line();
    // A password is never shown to whoever looks at the screen.
    authPwdLineEdit->setEchoMode(QLineEdit::Password);
    userIdLineEdit = line();
    displayNameLineEdit = line();
    // One validator shared by both hidden edits, so each accepts only a whole number from 1 to
    // AccountCount; parented to the page, so it goes with it.
    auto* oneToThree = new StrictIntValidator(1, AccountCount, this);
    indexLineEdit->setValidator(oneToThree);
    posLineEdit->setValidator(oneToThree);
    // Built with the profile's first captions; later language changes use retranslatedCaptions
    // instead.
    retranslateUi(true);

    // In caption order, so controls[i] stands beside m_labels[i].
    QWidget* controls[] = {lockCheckBox,    activeCheckBox, indexLineEdit,         posLineEdit,
                           nameLineEdit,    serverLineEdit, outboundProxyLineEdit, authIdLineEdit,
                           authPwdLineEdit, userIdLineEdit, displayNameLineEdit};
    auto* rows = new QVBoxLayout(formPanel);
    for (int i = 0; i < ThreeAccountProfile::CaptionCount; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_labels[i]);
        row->addWidget(controls[i]);
        // Lock, index and position are kept and written, not offered.
        if (i == 0 || i == 2 || i == 3) {
            auto* hidden = new QWidget(formPanel);
            hidden->setLayout(row);
            hidden->hide();
        } else {
            rows->addLayout(row);
        }
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(treeWidget, 1);
    layout->addWidget(formPanel, 3);
    resize(800, 480);

    // Every control writes into the shown account through edit, or through swapInto for index and
    // position.
    connect(lockCheckBox, &QCheckBox::toggled, this, &ThreeAccountPage::on_lockCheckBox_toggled);
    connect(activeCheckBox, &QCheckBox::toggled, this, &ThreeAccountPage::on_activeCheckBox_toggled);
    connect(indexLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_indexLineEdit_changed);
    connect(posLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_posLineEdit_changed);
    connect(nameLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_nameLineEdit_changed);
    connect(serverLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_serverLineEdit_changed);
    connect(outboundProxyLineEdit, &QLineEdit::textChanged, this,
            &ThreeAccountPage::on_outboundProxyLineEdit_changed);
    connect(authIdLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_authIdLineEdit_changed);
    connect(authPwdLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_authPwdLineEdit_changed);
    connect(userIdLineEdit, &QLineEdit::textChanged, this, &ThreeAccountPage::on_userIdLineEdit_changed);
    connect(displayNameLineEdit, &QLineEdit::textChanged, this,
            &ThreeAccountPage::on_displayNameLineEdit_changed);
    connect(treeWidget, &QTreeWidget::itemClicked, this, &ThreeAccountPage::on_treeWidgetItem_clicked);
    // Keys move the current account without a click: the form follows.
    connect(treeWidget, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { on_treeWidgetItem_clicked(item, 1); });
    // Connected to the same slot a click uses, so the emit below fills the form with Account 1 at
    // once.
    connect(this, &ThreeAccountPage::selectFirstItem, this, &ThreeAccountPage::on_treeWidgetItem_clicked);
    emit selectFirstItem(treeWidget->currentItem(), 1);
    // A freshly built page counts as saved.
    saveFlag = true;
}

// Translates in the profile's context, so each product using this class keeps its own
// translations.
QString ThreeAccountPage::t(const char* text) const
{
    return QCoreApplication::translate(m_profile.trContext, text);
}

void ThreeAccountPage::on_treeWidgetItem_clicked(QTreeWidgetItem* item, int)
{
    // Nothing to do without an item or for the account already shown; readConfigFile clears
    // m_shown so that Account 1 is still refilled after a read.
    if (!item || item == m_shown)
        return;
    // The form is filled with edits pointed nowhere, so that filling it
    // writes into no account.
    m_shown = nullptr;
    // Only "0" and "1" set a box; any other text, such as an empty lock attribute, leaves the box
    // as it was.
    const auto flag = [](QCheckBox* b, const QString& value) {
        if (value == QLatin1String("0"))
            b->setChecked(false);
        else if (value == QLatin1String("1"))
            b->setChecked(true);
    };
    flag(lockCheckBox, item->text(LockColumn));
    flag(activeCheckBox, item->text(ActiveColumn));
    nameLineEdit->setText(item->text(NameColumn));
    serverLineEdit->setText(item->text(ServerColumn));
    outboundProxyLineEdit->setText(item->text(OutboundProxyColumn));
    authIdLineEdit->setText(item->text(AuthIdColumn));
    authPwdLineEdit->setText(item->text(AuthPwdColumn));
    userIdLineEdit->setText(item->text(UserIdColumn));
    displayNameLineEdit->setText(item->text(DisplayNameColumn));
    posLineEdit->setText(item->text(PosColumn));
    indexLineEdit->setText(item->text(IndexColumn));
    // Pointed at the row only once every field holds its values, so only later user edits reach
    // it.
    m_shown = item;
}

// While the form is being filled m_shown is null, so neither the row nor saveFlag changes.
void ThreeAccountPage::edit(int column, const QString& value)
{
    if (!m_shown)
        return;
    saveFlag = false;
    m_shown->setText(column, value);
}

// Example: the shown account has position 1 and gets 3; the account that had 3 takes 1, then the
// shown one takes 3, so no two accounts share a value. With no account shown nothing moves.
void ThreeAccountPage::swapInto(int column, const QString& value)
{
    if (!m_shown)
        return;
    const QString previous = m_shown->text(column);
    for (QTreeWidgetItem* other : accountItems) {
        if (other != m_shown && other->text(column) == value)
            other->setText(column, previous);
    }
    edit(column, value);
}

void ThreeAccountPage::on_activeCheckBox_toggled(bool flag)
{
    // Stored as the text "1" or "0", the same text the file holds and the form reads back.
    edit(ActiveColumn, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

void ThreeAccountPage::on_lockCheckBox_toggled(bool flag)
{
    edit(LockColumn, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

void ThreeAccountPage::on_nameLineEdit_changed(const QString& str)
{
    edit(NameColumn, str);
}

void ThreeAccountPage::on_serverLineEdit_changed(const QString& str)
{
    edit(ServerColumn, str);
}

void ThreeAccountPage::on_outboundProxyLineEdit_changed(const QString& str)
{
    edit(OutboundProxyColumn, str);
}

void ThreeAccountPage::on_authIdLineEdit_changed(const QString& str)
{
    edit(AuthIdColumn, str);
}

void ThreeAccountPage::on_authPwdLineEdit_changed(const QString& str)
{
    edit(AuthPwdColumn, str);
}

void ThreeAccountPage::on_userIdLineEdit_changed(const QString& str)
{
    edit(UserIdColumn, str);
}

void ThreeAccountPage::on_displayNameLineEdit_changed(const QString& str)
{
    edit(DisplayNameColumn, str);
}

void ThreeAccountPage::on_posLineEdit_changed(const QString& str)
{
    swapInto(PosColumn, str);
}

void ThreeAccountPage::on_indexLineEdit_changed(const QString& str)
{
    swapInto(IndexColumn, str);
}

// PageXml::write calls the lambda to fill the document; saveFlag turns true only when it reports
// success, so a failed write leaves the page unsaved.
bool ThreeAccountPage::writeConfigFile(const QString& path)
{
    const bool ok = PageXml::write(path, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("acct-config"));
        // All three rows are written every time, in row order.
        for (QTreeWidgetItem* item : accountItems)
            writeAccount(writer, item);
        writer.writeEndElement();
    });
    if (ok)
        saveFlag = true;
    return ok;
}

// One account element: the lock attribute, then one text element per kElements entry in that
// order, including the values the form does not show.
void ThreeAccountPage::writeAccount(QXmlStreamWriter& writer, QTreeWidgetItem* item)
{
    writer.writeStartElement(QStringLiteral("account"));
    writer.writeAttribute(QStringLiteral("lock"), item->text(LockColumn));
    for (const auto& e : kElements)
        writer.writeTextElement(QLatin1String(e.name), item->text(e.column));
    writer.writeEndElement();
}

void ThreeAccountPage::readConfigFile(const QString& path)
{
    QDomDocument doc;
    // Any status other than Ok leaves every row and the form as they were.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return;
    int index = 0;
    // Children fill the accounts in order; any past the third are ignored, and with fewer the
    // remaining rows keep their values.
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull() && index < AccountCount;
         n = n.nextSibling()) {
        // Unless accountsByElement is set, any child node, comments and text included, takes the
        // next account's place.
        if (m_profile.accountsByElement && !n.isElement())
            continue;
        readAccount(n, index++);
    }
    // Cleared so the refill below is not skipped when Account 1 was already shown.
    m_shown = nullptr;
    // If this changes the current row, currentItemChanged already fills the form, and the emit
    // that follows then finds Account 1 shown and returns.
    treeWidget->setCurrentItem(accountItems[0]);
    emit selectFirstItem(accountItems[0], 1);
    // Values just read count as saved.
    saveFlag = true;
}

void ThreeAccountPage::readAccount(const QDomNode& node, int index)
{
    QTreeWidgetItem* item = accountItems[index];
    // Always set: an account without a lock attribute gets empty text, which the form's lock box
    // ignores.
    item->setText(LockColumn, node.toElement().attribute(QStringLiteral("lock")));
    // Elements are matched by tag name wherever they stand; unknown tags are skipped, and a
    // missing element leaves that column's text as it was.
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        for (const auto& element : kElements) {
            // A child that is not an element converts to a null element with an empty tag name, so
            // it matches no entry.
            if (e.tagName() == QLatin1String(element.name))
                item->setText(element.column, e.text());
        }
    }
}

void ThreeAccountPage::changeEvent(QEvent* event)
{
    // Only language changes retranslate; every event still reaches QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ThreeAccountPage::retranslateUi(bool initial)
{
    setWindowTitle(t("account-config"));
    treeWidget->setHeaderLabels({t("Account")});
    // Labels go into LabelColumn, the only column the list shows.
    for (int n = 0; n < AccountCount; ++n)
        accountItems[n]->setText(LabelColumn, t(kAccounts[n]));
    // The profile may caption the rows differently when built and after a language switch.
    const char* const* captions = initial ? m_profile.captions : m_profile.retranslatedCaptions;
    for (int i = 0; i < ThreeAccountProfile::CaptionCount; ++i)
        m_labels[i]->setText(t(captions[i]));
    // Without yesBoxes the boxes keep the text they already have.
    if (m_profile.yesBoxes) {
        lockCheckBox->setText(t("yes"));
        activeCheckBox->setText(t("yes"));
    }
}
