/*
 * Finds the first rule, in table order, that matches both the check state and a trigger name;
 * returns null if there is none.
 */
#include "CheckRuleTable.h"

const CheckRule* CheckRuleTable::ruleFor(const QString& funcName, bool checked) const
{
    for (const CheckRule& rule : m_rules) {
        if (rule.checked == checked && rule.triggers.contains(funcName))
            return &rule;
    }
    return nullptr;
}
