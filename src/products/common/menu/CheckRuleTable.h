#pragma once
// Which entries of a launcher menu follow an entry that is shown or hidden:
// an application hides its applets, an applet shows its application, the main
// applications go together. A product lists its rules as data; the editor
// applies them. Targets are func-names of built-in entries.

#include <QString>
#include <QStringList>
#include <QVector>

struct CheckRule
{
    QStringList triggers; // func-names the rule applies to
    bool checked = false; // applies when the trigger becomes shown (true) or hidden
    QStringList targets;  // func-names that take the same state, in this order
    bool warn = false;    // hiding the trigger warns that the system may become unstable
};

// An application and its applets: hiding the application hides the applets
// (in this order), showing one of the applets shows the application.
struct AppletFamily
{
    QString application;
    QStringList applets;
};

// Entries shown and hidden together; each takes along the others, in this
// order. With warn, hiding any of them warns.
struct PeerGroup
{
    QStringList members;
    bool warn = false;
};

class CheckRuleTable
{
public:
    CheckRuleTable() = default;
    explicit CheckRuleTable(QVector<CheckRule> rules) : m_rules(std::move(rules)) {}
    // The rules that families and peer groups make, families first.
    static CheckRuleTable linked(const QVector<AppletFamily>& families, const QVector<PeerGroup>& peers);

    // The first rule for funcName (exact, case-sensitive) and that state.
    const CheckRule* ruleFor(const QString& funcName, bool checked) const;
    const QVector<CheckRule>& rules() const { return m_rules; }

private:
    QVector<CheckRule> m_rules;
};
