/*
 * Builds the sets of rules from import rows; rows of the same rule type fold into one set.
 */
#include "data/home/RuleConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(RuleConfigAsset, "RuleConfigAsset");

void RuleConfig::Convert(const RuleConfigCsv& row) {
    Import::TakeIfPositive(amount, row.amount);
    Import::TakeIfSet(ruleTitle, row.ruleTitle);
    Import::TakeIfSet(ruleDescription, row.ruleDescription);
    // Keys add up, one from each row that has one, so a set with three keys takes three rows; a
    // row without a key adds no blank term.
    if (!row.strKey.empty()) {
        strKey.push_back(row.strKey);
    }
}

RuleConfig& RuleConfigAsset::GetRule(RuleType type) {
    return Lookup::GetOrCreate(rulesItem, &RuleConfig::ruleType, type);
}

void RuleConfigAsset::ConvertRule() {
    Import::Rebuild(rulesItem, itemSelectCsv, [this](const auto& row) { GetRule(row.ruleType).Convert(row); });
}

} // namespace ostrabay
