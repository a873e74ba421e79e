// The model of one class's skill tree: six branch stats raised level by level from a shared cost table, the passive
// level that the lowest branch sets, the troops it adds, and the paid reset that refunds every level.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/StatID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrabay {

struct SkillTreeUserData;

class SkillTreeController : public Object {
public:
    static constexpr int BranchCount = 6;

    // One {n} of a passive's description: the value of `key`, plus that of `keyLevel` for each passive level above
    // the first when `keyLevel` is set.
    struct PassiveArgument {
        std::string_view key;
        std::string_view keyLevel;
    };
    // The arguments of the class's passive description, in the order of its {n}.
    static std::vector<PassiveArgument> PassiveArguments(DefenderClassID classID);
    // The first opening of the tree grants its starting sigils, once and without a popup; true when it did.
    static bool ClaimSigilStart();

    explicit SkillTreeController(DefenderClassID defenderClassID);

    // The class's record in the live save, read afresh at each use.
    SkillTreeUserData& UserData() const;
    DefenderClassID ClassId() const { return _classId; }
    const BaseItem& SpentReset() const { return _spentReset; }
    // The branch the player last opened; `Upgrade` acts on it.
    int StatSelect = 0;

    // Refused at the last cost row, then while the branch is a block of ten ahead of the lowest, then by the wallet.
    bool CanUpgrade(int statIndex, bool canShowNoti) const;
    // The row of the branch's level; past the end, the last row.
    std::vector<BaseItem> GetItemSpentUpgrade(int statIndex) const;
    int GetLevel(int statIndex) const;
    int GetLevelMinStat() const;
    int LevelSkillPassive() const;
    int LevelStatCanUpgrade() const;
    // The number of cost rows: the highest level of every branch.
    int MaxLevel() const;

    bool Upgrade(bool canShowNoti, bool canSave);
    // Raises the selected branch up to the cap taken at the start; true when it bought a level.
    bool QuickUpgrade();
    // -1 means the current passive level.
    int GetTroopSize(int level = -1) const;
    void Reset();
    // What the current levels cost, row by row, not combined.
    std::vector<BaseItem> GetRewardReset() const;
    bool CanShowNotiUpgrade() const;

    // The branch's stat and its bonus at that level, as a fraction.
    std::pair<StatID, float> GetStat(int indexStat, int level) const;
    std::pair<std::string, std::string> GetStringStat(int indexStat, int level) const;
    std::string GetName(int statIndex) const;
    std::string GetPassiveSkillName() const;
    std::string GetPassiveSkillDescription(int level) const;
    std::string GetStatPassiveSkillDescription(const std::string& key, const std::string& keyLevel, int level) const;
    std::string GetStatPassiveSkillDescription(const std::string& key) const;
    std::string GetSizeTroop(int level = -1) const;
    // Sprite names in the skill-tree atlas.
    std::string GetPassiveSkillIcon() const;
    std::string GetspearIcon() const;
    std::string GetIconStat(int statIndex) const;

    void TrackingLevelUp(int statSelect, const std::string& progression) const;
    void TrackingSkillPassive(const std::string& progression) const;
    void TrackingLevelUp(bool hasIncreaseLevelPassiveSkill) const;
    void TrackingReset() const;

private:
    std::string LowerClassName() const;

    DefenderClassID _classId;
    BaseItem _spentReset;
    int _sizeTroopDefault = 0;
    std::vector<std::vector<BaseItem>> _upgradesConfig; // The cost of each level, from level 0.
};

} // namespace ostrabay
