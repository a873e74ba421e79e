/*
 * Works out the levels, costs, bonuses and texts of one class's skill tree, and moves currency
 * when a branch is raised or the tree is reset. Levels are read from the save through UserData at
 * each call, while the cost rows, the reset fee and the starting troop count are copied once by
 * the constructor. The lowest branch steers the rest: it gives the passive level, which sets both
 * the cap that CanUpgrade enforces and the troops that GetTroopSize adds. Upgrade and QuickUpgrade
 * act on StatSelect, so a caller sets that first. Progress must hold its config and data before a
 * controller is built.
 */
#include "commanders/skilltree/SkillTreeController.h"

#include "commanders/gear/GearServices.h"
#include "data/Constant.h"
#include "data/battle/CommonConfig.h"
#include "data/commanders/SkillTreeConfigAsset.h"
#include "data/config/GameConfig.h"
#include "data/ids/SkillTreeKey.h"
#include "data/terms/TermHelper.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/format/EnumText.h"
#include "foundation/format/NumberText.h"
#include "services/analytics/AnalyticName.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "troops/stats/StatIdExt.h"

#include <algorithm>

namespace ostrabay {

namespace {

const GameConfig& Config() {
    const GameConfig* config = Progress::config();
    if (!config || !Progress::data())
        throw std::logic_error("The skill tree needs the game's config and progress");
    return *config;
}

void Toast(const std::string& text) {
    if (const auto& show = Shared<GearServices>().showNotification)
        show(text);
}

} // namespace

SkillTreeController::SkillTreeController(DefenderClassID defenderClassID) : _classId(defenderClassID) {
    // Config throws when the progress data is missing, so it has to run before UserData, which
    // dereferences that data unchecked.
    const GameConfig& config = Config();
    // Every branch has its entry, so that one never raised counts as the lowest.
    SkillTreeUserData& record = UserData();
    for (int branch = 0; branch < BranchCount; ++branch)
        record.stats.GetItems(branch);
    for (const ListBaseItem& row : config.SkillTree().upgrades)
        _upgradesConfig.push_back(row.items);
    _spentReset = config.SkillTree().spentReset;
    _sizeTroopDefault = config.Common().StartTroopCountInTeam(defenderClassID);
}

SkillTreeUserData& SkillTreeController::UserData() const {
    return Progress::data()->skillTree.GetSkillTree(_classId);
}

int SkillTreeController::GetLevel(int statIndex) const {
    return UserData().stats.GetItems(statIndex).value;
}

int SkillTreeController::GetLevelMinStat() const {
    // Starts from branch 0 and then walks the stored entries. A branch without an entry could not
    // pull the minimum down, which is why the constructor touches all of them.
    int lowest = GetLevel(0);
    for (const ValueUserData& branch : UserData().stats.items)
        lowest = std::min(lowest, branch.value);
    return lowest;
}

int SkillTreeController::LevelSkillPassive() const {
    // Integer division drops the remainder: with blocks of ten, a lowest branch at 7 gives passive
    // level 0, and one at 20 gives 2.
    return GetLevelMinStat() / Constant::LevelUnlockSkillPassive;
}

int SkillTreeController::LevelStatCanUpgrade() const {
    // The cap is the end of the block the lowest branch is in. With blocks of ten, a lowest branch
    // at 7 caps all at 10; once it reaches 10 the cap becomes 20.
    return (LevelSkillPassive() + 1) * Constant::LevelUnlockSkillPassive;
}

int SkillTreeController::MaxLevel() const {
    return static_cast<int>(_upgradesConfig.size());
}

std::vector<BaseItem> SkillTreeController::GetItemSpentUpgrade(int statIndex) const {
    // With no rows the upper bound below would be -1, under the lower bound of 0, which std::clamp
    // does not allow.
    if (_upgradesConfig.empty())
        return {};
    // Row N is the price of going from level N to N + 1. With 30 rows, a branch at level 30 gets
    // row 29, so a finished branch still has a price to show.
    return _upgradesConfig[static_cast<size_t>(std::clamp(GetLevel(statIndex), 0, MaxLevel() - 1))];
}

bool SkillTreeController::CanUpgrade(int statIndex, bool canShowNoti) const {
    const int level = GetLevel(statIndex);
    // Tested before the cap, so a finished branch reports the maximum rather than asking for other
    // branches. An empty cost table makes the maximum 0 and refuses every upgrade here.
    if (level >= MaxLevel()) {
        if (canShowNoti)
            Toast(TermHelper::MaxLevel());
        return false;
    }
    if (level >= LevelStatCanUpgrade()) {
        if (canShowNoti)
            Toast(TermHelper::Translate("skill_tree/need_upgrade_other_stat"));
        return false;
    }
    return GameUtils::CanSpentCurrency(GetItemSpentUpgrade(statIndex), canShowNoti, false);
}

bool SkillTreeController::Upgrade(bool canShowNoti, bool canSave) {
    if (!CanUpgrade(StatSelect, canShowNoti))
        return false;
    // The price depends on the current level, so it is charged before the level goes up; the other
    // way round would charge the next row.
    GameUtils::SpentData(GetItemSpentUpgrade(StatSelect), "skill_tree_upgrade");
    ++UserData().stats.GetItems(StatSelect).value;
    if (canSave)
        Progress::OnDataChanged(EventID::None);
    return true;
}

bool SkillTreeController::QuickUpgrade() {
    const int attempts = LevelStatCanUpgrade();
    if (attempts <= 0) {
        Progress::OnDataChanged(EventID::None);
        return false;
    }
    int bought = 0;
    // Every pass goes through CanUpgrade again, so the cost table, the cap or the wallet can end
    // the loop early, without a toast. With the selected branch at 4, another at 0 and a cap of
    // 10, at most six levels are bought.
    while (bought < attempts && Upgrade(false, false))
        ++bought;
    if (bought == attempts)
        Progress::OnDataChanged(EventID::None);
    return bought > 0;
}

int SkillTreeController::GetTroopSize(int level) const {
    // Each passive level adds one troop: a starting count of 5 at passive level 2 gives 7.
    return (level == -1 ? LevelSkillPassive() : level) + _sizeTroopDefault;
}

std::vector<BaseItem> SkillTreeController::GetRewardReset() const {
    std::vector<BaseItem> refund;
    // A branch at level 3 gives back rows 0, 1 and 2, the same rows Upgrade charges on the way up.
    // The MaxLevel test keeps a saved level beyond the table from reading past its end.
    for (int branch = 0; branch < BranchCount; ++branch)
        for (int level = 0; level < GetLevel(branch) && level < MaxLevel(); ++level)
            for (const BaseItem& item : _upgradesConfig[static_cast<size_t>(level)])
                refund.push_back(item);
    return refund;
}

bool SkillTreeController::ClaimSigilStart() {
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    if (!data || !config || data->skillTree.claimedSigilStart)
        return false;
    // Set before the grant, so a call made again while EarnData runs finds the claim already
    // taken.
    data->skillTree.claimedSigilStart = true;
    GameUtils::EarnData(config->SkillTree().sigilStart, "skill_tree_unlock", false);
    return true;
}

void SkillTreeController::Reset() {
    // The fee must be affordable before the refund arrives; the refund cannot pay for it.
    if (!GameUtils::CanSpentCurrency(_spentReset, true, false))
        return;
    // Collected before the levels are cleared, since the refund is computed from them. An
    // untouched tree yields nothing, and then no fee is taken.
    const std::vector<BaseItem> refund = GetRewardReset();
    if (!refund.empty()) {
        GameUtils::SpentData(_spentReset, "skill_tree_reset");
        UserData().stats.Reset();
        GameUtils::EarnData(refund, "skill_tree_reset", true);
    }
    TrackingReset();
}

bool SkillTreeController::CanShowNotiUpgrade() const {
    for (int branch = 0; branch < BranchCount; ++branch)
        if (CanUpgrade(branch, false))
            return true;
    return false;
}

std::pair<StatID, float> SkillTreeController::GetStat(int indexStat, int level) const {
    // Guards the array lookup below. A bad index is logged and answered with a zero Attack bonus,
    // so GetName and GetIconStat still get a valid stat.
    if (indexStat < 0 || indexStat >= BranchCount) {
        Log::Error("SkillTree | no branch {0}", indexStat);
        return {StatID::Attack, 0};
    }
    const StatID stat = Constant::SkillTree::BranchStats[static_cast<size_t>(indexStat)];
    return {stat, Config().UpgradesV2().SkillTree().GetStatsBonusPercent(stat, level)};
}

std::pair<std::string, std::string> SkillTreeController::GetStringStat(int indexStat, int level) const {
    const auto [stat, value] = GetStat(indexStat, level);
    return {StatIdExt::GetLocalizeStat(stat), PelsoExtensions::GetStringStat(value, true)};
}

std::string SkillTreeController::GetName(int statIndex) const {
    // Only the stat is used here, so the level passed does not matter.
    return StatIdExt::GetLocalizeStat(GetStat(statIndex, 0).first);
}

std::string SkillTreeController::GetPassiveSkillName() const {
    return TermHelper::Translate(Format("skill_tree/skill_tree_passive_{0}_name", _classId));
}

std::string SkillTreeController::GetStatPassiveSkillDescription(const std::string& key, const std::string& keyLevel,
                                                                int level) const {
    const auto& table = Config().Troops().PassiveSkillTreeCSV();
    const SkillStat base = table.GetValuePecent(_classId, key);
    const float step = table.GetValue(_classId, keyLevel);
    // A base of 10 with a step of 2 gives 16 at level 3, and level 0 shows the bare base. The
    // percent flag comes from the base row alone, so the step has to be in the same unit.
    return PelsoExtensions::GetStringStat(base.value + step * static_cast<float>(level), base.isPercent);
}

std::string SkillTreeController::GetStatPassiveSkillDescription(const std::string& key) const {
    const SkillStat value = Config().Troops().PassiveSkillTreeCSV().GetValuePecent(_classId, key);
    return PelsoExtensions::GetStringStat(value.value, value.isPercent);
}

std::vector<SkillTreeController::PassiveArgument> SkillTreeController::PassiveArguments(DefenderClassID classID) {
    using namespace SkillTreeKey;
    // The position in each list is the placeholder number in the translated text, so reordering
    // entries puts values in the wrong places. An entry with one key has a fixed value that
    // ignores the level. A class without a case gets no arguments.
    switch (classID) {
    case DefenderClassID::Sword:
        return {{sword_combo_rate_base, sword_combo_rate_bonus_per_level}, {sword_combo_rate_bonus_per_commander}};
    case DefenderClassID::Shield:
        return {{shield_reduce_range_attack_base, shield_reduce_range_attack_bonus_per_level},
                {shield_reduce_range_attack_bonus_per_commander}};
    case DefenderClassID::Spear:
        return {{spear_reduce_def_rate_base, spear_reduce_def_rate_bonus_per_level},
                {spear_reduce_def_percent},
                {spear_reduce_def_duration},
                {spear_reduce_def_rate_bonus_per_commander}};
    case DefenderClassID::Bow:
        return {{bow_higher_bonus_damage_base, bow_higher_bonus_damage_bonus_per_level},
                {bow_higher_bonus_damage_bonus_per_commander}};
    case DefenderClassID::Mage:
        return {{mage_skill_damage_buff_base, mage_skill_damage_buff_bonus_per_level},
                {mage_effect_duration_buff_base, mage_effect_duration_buff_bonus_per_level},
                {mage_skill_damage_buff_bonus_per_commander},
                {mage_effect_duration_buff_bonus_per_commander}};
    }
    return {};
}

std::string SkillTreeController::GetPassiveSkillDescription(int level) const {
    std::vector<FormatArg> args;
    for (const PassiveArgument& argument : PassiveArguments(_classId)) {
        const std::string base(argument.key);
        args.emplace_back(argument.keyLevel.empty()
                              ? GetStatPassiveSkillDescription(base)
                              : GetStatPassiveSkillDescription(base, std::string(argument.keyLevel), level));
    }
    const std::string key = Format("skill_tree/skill_tree_passive_{0}_desc", _classId);
    const std::string term = TermHelper::Translate(key);
    // When the translated text and the arguments do not fit together, the failure is logged and
    // the raw term is returned, so the player still sees some text.
    if (std::optional<std::string> text = TryFormat(term, args))
        return *std::move(text);
    Log::Error("[TermHelper] Translate fail! " + key);
    return term;
}

std::string SkillTreeController::GetSizeTroop(int level) const {
    return TermHelper::Translate("skill_tree/size_troop") + ":" + std::to_string(GetTroopSize(level));
}

std::string SkillTreeController::LowerClassName() const {
    // Feeds both the sprite names and the analytics ids, so changing this text affects both.
    return PelsoExtensions::EnumToLowString(_classId);
}

std::string SkillTreeController::GetPassiveSkillIcon() const {
    return "icon_skill_tree_passive_" + LowerClassName();
}

std::string SkillTreeController::GetspearIcon() const {
    // Built from the controller's own class, not from spear alone.
    return "troop_size_" + LowerClassName();
}

std::string SkillTreeController::GetIconStat(int statIndex) const {
    return "icon_nhanh_" + PelsoExtensions::EnumToLowString(GetStat(statIndex, 0).first);
}

namespace {

void LogSkillTree(const std::string& id, int level, const std::string& progression) {
    // Does nothing when no log hook is set.
    if (const auto& log = Shared<WalletServices>().logEvent)
        log(AnalyticName::skill_tree, {{AnalyticName::skill_tree_id, id},
                                       {AnalyticName::skill_tree_level_up, std::to_string(level)},
                                       {AnalyticName::skill_tree_progression, progression}});
}

} // namespace

void SkillTreeController::TrackingLevelUp(int statSelect, const std::string& progression) const {
    LogSkillTree(LowerClassName() + "_stat_" + std::to_string(statSelect), GetLevel(statSelect), progression);
}

void SkillTreeController::TrackingSkillPassive(const std::string& progression) const {
    LogSkillTree("sword_passive_skill_tree", LevelSkillPassive(), progression);
}

void SkillTreeController::TrackingLevelUp(bool hasIncreaseLevelPassiveSkill) const {
    // The level is read at the time of the call, so the event carries the new level only when this
    // runs after Upgrade.
    TrackingLevelUp(StatSelect, "level_up");
    if (hasIncreaseLevelPassiveSkill)
        TrackingSkillPassive("level_up");
}

void SkillTreeController::TrackingReset() const {
    for (int branch = 0; branch < BranchCount; ++branch)
        TrackingLevelUp(branch, "reset");
    TrackingSkillPassive("reset");
}

} // namespace ostrabay
