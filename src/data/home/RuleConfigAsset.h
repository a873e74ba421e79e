#pragma once

#include "data/ids/RuleType.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

namespace ostrabay {

// Page n (from 1) of a set of rules shows the terms ruleTitle_n and ruleDescription_n.
struct BaseRuleConfig {
    RuleType ruleType = RuleType::None;
    int amount = 0; // Pages.
    std::string ruleTitle;
    std::string ruleDescription;
};

struct RuleConfigCsv : BaseRuleConfig {
    std::string strKey;
};

struct RuleConfig : BaseRuleConfig {
    std::vector<std::string> strKey; // Terms that fill the placeholders of every page.

    void Convert(const RuleConfigCsv& row);

    FIELDS(RuleConfig, ruleType, amount, ruleTitle, ruleDescription, strKey)
};

// The pages of the rules popups.
struct RuleConfigAsset {
    OrderedMap<RuleType, RuleConfig> rulesItem;
    std::vector<RuleConfigCsv> itemSelectCsv;

    RuleConfig& GetRule(RuleType type);
    void ConvertRule();

    FIELDS(RuleConfigAsset, rulesItem)
};

} // namespace ostrabay
