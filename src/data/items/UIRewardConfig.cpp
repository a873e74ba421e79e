/*
 * Indexes the configured frames and portraits so that the getters search by key instead of
 * scanning lists. Init has to run before them, and again after either list changes, because the
 * maps hold copies.
 */
#include "data/items/UIRewardConfig.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(UIRewardConfig, "UIRewardConfig", UIReward, Init);

void UIRewardConfig::Init() {
    _cacheItems.clear();
    for (const BackgroundItemConfig& background : backgroundBaseItems) {
        // Kind value 2 with id 15 gives key 2000015, so ids must stay below 1,000,000.
        _cacheItems.try_emplace(GetKey(background.rewardType, background.rewardId), background);
    }
    _cacheUICommander.clear();
    for (const UICommanderConfig& commander : commanderConfigs) {
        _cacheUICommander.try_emplace(commander.commanderID, commander);
    }
}

const BackgroundItemConfig* UIRewardConfig::GetBackgroundItemConfig(const BaseItem& item) const {
    return Lookup::Find(_cacheItems, GetKey(item));
}

const UICommanderConfig* UIRewardConfig::GetUICommanderConfig(CommanderID commanderID) const {
    return Lookup::Find(_cacheUICommander, commanderID);
}

} // namespace ostrabay
