#include "CheckRuleTable.h"

// A linear search that returns a pointer into m_rules. The pointer stays valid only while the
// table is left unchanged.
const CheckRule* CheckRuleTable::ruleFor(const QString& funcName, bool checked) const
{
    for (const CheckRule& rule : m_rules) {
        if (rule.checked == checked && rule.triggers.contains(funcName))
            return &rule;
    }
    return nullptr;
}

CheckRuleTable CheckRuleTable::linked(const QVector<AppletFamily>& families, const QVector<PeerGroup>& peers)
{
    QVector<CheckRule> rules;
    for (const AppletFamily& f : families) {
        rules.append({QStringList(f.application), false, f.applets, false});
        rules.append({f.applets, true, QStringList(f.application), false});
    }
    for (const PeerGroup& g : peers) {
        for (const QString& member : g.members) {
            // For the group {A, B, C}, member A gets the targets {B, C}. Only hiding A warns, and
            // only when the group warns.
            QStringList others = g.members;
            others.removeOne(member);
            rules.append({QStringList(member), false, others, g.warn});
            rules.append({QStringList(member), true, others, false});
        }
    }
    return CheckRuleTable(std::move(rules));
}
