/*
 * Builds the LDAP and call-log group and moves its values between the controls and the files under
 * tmpDir. Every member is a reference to one of the page's own pointers. build() fills those
 * pointers and setTexts() captions the widgets. The read and write methods then copy the ICE list
 * and the three tarvox settings to and from their files. Every method after build() uses the
 * widgets build() made, so build() has to run first.
 */
#include "ContactsLdapGroup.h"

#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "ContactsTarvoxFile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QString ContactsLdapGroup::icePath()
{
    return tmpDir + QStringLiteral("/ice");
}

QString ContactsLdapGroup::tarvoxPath()
{
    return tmpDir + QStringLiteral("/tarvox_config.xml");
}

void ContactsLdapGroup::build(QWidget* page) const
{
    // Sets the object name and returns the same typed pointer, so each widget is created, named
    // and stored in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // The labels and most controls get no parent here; setting the grid on the group below makes
    // the group their parent.
    ldapLabel = new QLabel;
    callLogLabel = new QLabel;
    bsIntervalLabel = new QLabel;
    iceLabel = new QLabel;
    ldapCheckBox = named(new QCheckBox, "ldapCheckBox");
    ldapCheckBox->setChecked(true);
    callLogCheckBox = named(new QCheckBox, "callLogCheckBox");
    callLogCheckBox->setChecked(true);
    bsIntervalLineEdit = named(new QLineEdit(QStringLiteral("1800")), "bsIntervalLineEdit");
    iceListWidget = named(new QListWidget, "iceListWidget");
    iceLineEdit = named(new QLineEdit, "iceLineEdit");
    iceAddButton = named(new QPushButton(page), "iceAddButton");
    iceDeleteButton = named(new QPushButton(page), "iceDeleteButton");

    group = new QGroupBox;
    auto* grid = new QGridLayout;
    grid->addWidget(ldapLabel, 0, 0);
    // Each control spans columns 1 to 3, the same span the button row below uses.
    grid->addWidget(ldapCheckBox, 0, 1, 1, 3);
    grid->addWidget(callLogLabel, 1, 0);
    grid->addWidget(callLogCheckBox, 1, 1, 1, 3);
    grid->addWidget(bsIntervalLabel, 2, 0);
    grid->addWidget(bsIntervalLineEdit, 2, 1, 1, 3);
    grid->addWidget(iceLabel, 3, 0);
    grid->addWidget(iceListWidget, 3, 1, 1, 3);
    grid->addWidget(iceLineEdit, 4, 1, 1, 3);
    // The buttons share the controls' span, so that the captions keep
    // their width.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(iceAddButton);
    buttons->addWidget(iceDeleteButton);
    buttons->addStretch();
    grid->addLayout(buttons, 5, 1, 1, 3);
    group->setLayout(grid);
}

void ContactsLdapGroup::setTexts(const Texts& texts) const
{
    iceAddButton->setText(texts.add);
    iceDeleteButton->setText(texts.remove);
    // Both boxes carry the same "yes" caption; the label in column 0 says what each one shows.
    ldapCheckBox->setText(texts.yes);
    callLogCheckBox->setText(texts.yes);
    ldapLabel->setText(texts.ldap);
    callLogLabel->setText(texts.callLog);
    bsIntervalLabel->setText(texts.bsInterval);
    iceLabel->setText(texts.ice);
    group->setTitle(texts.title);
}

QStringList ContactsLdapGroup::contactsIn(const QListWidget* list)
{
    QStringList rows;
    // Rows are taken in the widget's order, which becomes the order in the ice file; an empty list
    // gives an empty QStringList.
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

bool ContactsLdapGroup::writeIceFile() const
{
    // The list goes out exactly as shown; joining the entries and checking the bounds is left to
    // ContactsIceFile::write.
    return ContactsIceFile::write(icePath(), contactsIn(iceListWidget));
}

bool ContactsLdapGroup::writeTarvoxConfig() const
{
    return ContactsTarvoxFile::write(
        tarvoxPath(), {bsIntervalLineEdit->text(), ldapCheckBox->isChecked(), callLogCheckBox->isChecked()});
}

void ContactsLdapGroup::readTarvoxConfig() const
{
    // A missing or unreadable file leaves every optional unset, so all three controls keep their
    // values. Each setting the file does give replaces only its own control.
    const ContactsTarvoxRead r = ContactsTarvoxFile::read(tarvoxPath());
    if (r.ldapVisible)
        ldapCheckBox->setChecked(*r.ldapVisible);
    if (r.callLogVisible)
        callLogCheckBox->setChecked(*r.callLogVisible);
    if (r.bsInterval)
        bsIntervalLineEdit->setText(*r.bsInterval);
}
