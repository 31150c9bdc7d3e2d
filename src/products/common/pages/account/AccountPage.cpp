/*
 * Edits the SIP accounts as rows of a tree, each row holding one account's values in its columns,
 * beside a form of labelled fields. Moving the current row copies its columns into the fields, and
 * each field edit writes back into the current row and clears saveFlag. writeXml saves all rows
 * through AccountConfigFile in the profile's format, and readXml fills rows from it; both set
 * saveFlag when they succeed. The profile also sets the icon, whether voice mail shows and one
 * label, and texts translate in the context the product class passes.
 */
#include "AccountPage.h"

#include "AccountConfigFile.h"
#include "PageText.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char* const kAccountLabels[AccountPage::AccountCount] = {"Account 1", "Account 2", "Account 3",
                                                               "Account 4", "Account 5", "Account 6"};
} // namespace

AccountPage::AccountPage(const AccountProfile& profile, const char* trContext, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_context(trContext)
{
    setFont(QFont(QStringLiteral("Times"), 11));

    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(1);
    treeWidget->setIconSize(QSize(32, 32));
    // Hovered rows tint green and the selected row red.
    treeWidget->setStyleSheet(QStringLiteral("QTreeView::item:hover{background-color:rgba(0,255,0,50)}"
                                             "QTreeView::item:selected{background-color:rgba(255,0,0,100)}"));
    treeWidget->setFont(QFont(QStringLiteral("SansSerif"), 12, 75));
    treeWidget->setMinimumWidth(265);
    treeWidget->setMaximumWidth(280);
    // Each row holds one account: active starts at "0" and the index column at the row's number
    // from 1; the other columns fill from readXml or from edits.
    for (int n = 0; n < AccountCount; ++n) {
        auto* item = new QTreeWidgetItem;
        item->setIcon(LabelColumn, QIcon(m_profile.iconPath));
        item->setText(ActiveColumn, QStringLiteral("0"));
        item->setText(IndexColumn, QString::number(n + 1));
        accountItems[n] = item;
        treeWidget->addTopLevelItem(item);
    }
    // Set before the signals are connected, so this first selection fills no fields and runs no
    // edit.
    treeWidget->setCurrentItem(accountItems[0]);

    accountInfoWidget = new QWidget(this);
    // The labels get their texts from retranslateUi, so they start empty.
    auto makeLabel = [] { return new QLabel; };
    activeLabel = makeLabel();
    nameLabel = makeLabel();
    serverLabel = makeLabel();
    secondServerLabel = makeLabel();
    userIdLabel = makeLabel();
    authIdLabel = makeLabel();
    authPwdLabel = makeLabel();
    voiceMailLabel = makeLabel();
    displayNameLabel = makeLabel();
    activeCheckBox = new QCheckBox;
    activeCheckBox->setObjectName(QStringLiteral("activeCheckBox"));
    activeCheckBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto makeEdit = [](const char* name) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return edit;
    };
    nameLineEdit = makeEdit("nameLineEdit");
    serverLineEdit = makeEdit("serverLineEdit");
    secondServerLineEdit = makeEdit("secondServerLineEdit");
    userIdLineEdit = makeEdit("userIdLineEdit");
    authIdLineEdit = makeEdit("authIdLineEdit");
    authPwdLineEdit = makeEdit("authPwdLineEdit");
    // A password is never shown to whoever looks at the screen.
    authPwdLineEdit->setEchoMode(QLineEdit::Password);
    voiceMailLineEdit = makeEdit("voiceMailLineEdit");
    displayNameLineEdit = makeEdit("displayNameLineEdit");
    // Called once all labels and fields exist, with initial set so the user ID label takes its
    // first text.
    retranslateUi(true);

    auto* rows = new QVBoxLayout;
    // Each label sits left of its field in its own row, top to bottom in the order the account
    // file uses.
    const QList<QPair<QLabel*, QWidget*>> pairs{
        {activeLabel, activeCheckBox},          {nameLabel, nameLineEdit},
        {serverLabel, serverLineEdit},          {secondServerLabel, secondServerLineEdit},
        {userIdLabel, userIdLineEdit},          {authIdLabel, authIdLineEdit},
        {authPwdLabel, authPwdLineEdit},        {voiceMailLabel, voiceMailLineEdit},
        {displayNameLabel, displayNameLineEdit}};
    for (const auto& pair : pairs) {
        auto* row = new QHBoxLayout;
        row->addWidget(pair.first);
        row->addWidget(pair.second);
        rows->addLayout(row);
    }
    accountInfoWidget->setLayout(rows);
    // Hiding keeps the column: its value still moves between the row and the field.
    if (!m_profile.voiceMailShown) {
        voiceMailLabel->hide();
        voiceMailLineEdit->hide();
    }

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(5, 5, 5, 5);
    page->setSpacing(5);
    // The list and the form share the width one to three.
    page->addWidget(treeWidget, 1);
    page->addWidget(accountInfoWidget, 3);
    resize(800, 480);

    connect(activeCheckBox, &QCheckBox::toggled, this, &AccountPage::on_activeCheckBox_toggled);
    connect(nameLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_nameLineEdit_changed);
    connect(serverLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_serverLineEdit_changed);
    connect(secondServerLineEdit, &QLineEdit::textChanged, this,
            &AccountPage::on_secondServerLineEdit_changed);
    connect(userIdLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_userIdLineEdit_changed);
    connect(authIdLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_authIdLineEdit_changed);
    connect(authPwdLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_authPwdLineEdit_changed);
    connect(voiceMailLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_voiceMailLineEdit_changed);
    connect(displayNameLineEdit, &QLineEdit::textChanged, this, &AccountPage::on_displayNameLineEdit_changed);
    connect(treeWidget, &QTreeWidget::itemClicked, this, &AccountPage::on_treeWidgetItem_clicked);
    // Edits go to the current row, so the fields follow it however it moves
    // (keyboard included), not only on a click.
    connect(treeWidget, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { on_treeWidgetItem_clicked(current, 0); });
    // readXml emits this to fill the fields from the first row.
    connect(this, &AccountPage::selectFirstItem, this, &AccountPage::on_treeWidgetItem_clicked);
    // No edit has happened yet, so the page starts saved.
    saveFlag = true;
}

QString AccountPage::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

QTreeWidgetItem* AccountPage::account(int row) const
{
    // A row outside 0 to AccountCount-1 gives null.
    return row >= 0 && row < AccountCount ? accountItems[row] : nullptr;
}

int AccountPage::columnOf(int field)
{
    // Maps an AccountField to its tree column, for example AuthPwd to AuthPwdColumn; field must be
    // from 0 to Count-1.
    static const int columns[AccountField::Count] = {
        IndexColumn,  ActiveColumn, NameColumn,    ServerColumn,    SecondServerColumn,
        UserIdColumn, AuthIdColumn, AuthPwdColumn, VoiceMailColumn, DisplayNameColumn};
    return columns[field];
}

void AccountPage::on_treeWidgetItem_clicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Only "0" and "1" move the check box; any other text leaves it as it was.
    const QString active = item->text(ActiveColumn);
    if (active == QLatin1String("0"))
        activeCheckBox->setChecked(false);
    else if (active == QLatin1String("1"))
        activeCheckBox->setChecked(true);
    // When setText changes a field, its textChanged runs edit, which writes the same text back
    // into the current row and clears saveFlag.
    nameLineEdit->setText(item->text(NameColumn));
    serverLineEdit->setText(item->text(ServerColumn));
    secondServerLineEdit->setText(item->text(SecondServerColumn));
    userIdLineEdit->setText(item->text(UserIdColumn));
    authIdLineEdit->setText(item->text(AuthIdColumn));
    authPwdLineEdit->setText(item->text(AuthPwdColumn));
    voiceMailLineEdit->setText(item->text(VoiceMailColumn));
    displayNameLineEdit->setText(item->text(DisplayNameColumn));
}

void AccountPage::edit(int column, const QString& value)
{
    // Any edit marks the page unsaved, even when there is no current row.
    saveFlag = false;
    if (QTreeWidgetItem* current = treeWidget->currentItem())
        current->setText(column, value);
}

void AccountPage::on_activeCheckBox_toggled(bool flag)
{
    // The column stores the active state as "1" or "0".
    edit(ActiveColumn, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

void AccountPage::on_nameLineEdit_changed(const QString& str)
{
    edit(NameColumn, str);
}

void AccountPage::on_serverLineEdit_changed(const QString& str)
{
    edit(ServerColumn, str);
}

void AccountPage::on_secondServerLineEdit_changed(const QString& str)
{
    edit(SecondServerColumn, str);
}

void AccountPage::on_userIdLineEdit_changed(const QString& str)
{
    edit(UserIdColumn, str);
}

void AccountPage::on_authIdLineEdit_changed(const QString& str)
{
    edit(AuthIdColumn, str);
}

void AccountPage::on_authPwdLineEdit_changed(const QString& str)
{
    edit(AuthPwdColumn, str);
}

void AccountPage::on_voiceMailLineEdit_changed(const QString& str)
{
    edit(VoiceMailColumn, str);
}

void AccountPage::on_displayNameLineEdit_changed(const QString& str)
{
    edit(DisplayNameColumn, str);
}

bool AccountPage::writeXml(const QString& path)
{
    QList<AccountValues> accounts;
    // Every row is written, including rows never filled, each as all Count values in field order.
    for (int row = 0; row < treeWidget->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = treeWidget->topLevelItem(row);
        AccountValues values;
        for (int f = 0; f < AccountField::Count; ++f)
            values[f] = item->text(columnOf(f));
        accounts << values;
    }
    // A failed write leaves saveFlag as it was.
    if (!AccountConfigFile::write(path, accounts, m_profile.format))
        return false;
    saveFlag = true;
    return true;
}

void AccountPage::readXml(const QString& path)
{
    // At most AccountCount positions come back, so row stays within accountItems.
    const AccountConfigRead read = AccountConfigFile::read(path, AccountCount, m_profile.format);
    if (!read.ok)
        return;
    for (int row = 0; row < read.accounts.size(); ++row) {
        const QMap<int, QString>& values = read.accounts.at(row);
        // Only fields present in the file are set; the others keep the row's earlier text, and the
        // index column is never touched.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            accountItems[row]->setText(columnOf(it.key()), it.value());
    }
    treeWidget->setCurrentItem(accountItems[0]);
    // Fills the fields from the first row; the edits this causes clear saveFlag, which is why it
    // is set again afterwards.
    emit selectFirstItem(accountItems[0], 1);
    saveFlag = true;
}

void AccountPage::changeEvent(QEvent* event)
{
    // A language change retranslates with initial false, so the user ID label takes the profile's
    // text.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void AccountPage::retranslateUi(bool initial)
{
    setWindowTitle(tr_("account-config"));
    treeWidget->setHeaderLabels({tr_("Account")});
    for (int n = 0; n < AccountCount; ++n)
        accountItems[n]->setText(LabelColumn, tr_(kAccountLabels[n]));
    activeLabel->setText(tr_("Account Active :"));
    nameLabel->setText(tr_("Account Name :"));
    serverLabel->setText(tr_("SIP Server :"));
    secondServerLabel->setText(tr_("Secondary SIP Server :"));
    // The first text is fixed; later ones come from the profile's retranslatedUserIdLabel.
    userIdLabel->setText(initial ? tr_("SIP User ID :") : tr_(m_profile.retranslatedUserIdLabel));
    authIdLabel->setText(tr_("SIP Auth ID :"));
    authPwdLabel->setText(tr_("SIP Auth Password :"));
    voiceMailLabel->setText(tr_("Voice Mail User ID :"));
    displayNameLabel->setText(tr_("Display Name :"));
    activeCheckBox->setText(tr_("yes"));
}
