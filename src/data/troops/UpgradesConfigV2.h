// Turns levels into stat bonuses: of commanders, of raiders in the campaign and in the endless modes, and of the
// skill tree's branches.
#pragma once

#include "data/troops/AttackerTowerDungeonLevelCSV.h"
#include "data/troops/CommanderUpgradeCSV.h"
#include "data/troops/SkillTreeUpgradeConfigV2.h"

namespace ostrabay {

// Holds each level table twice: as the text asset that is serialized and as the parsed table that
// RuntimeInit fills from it. The getters read the parsed tables only, so changing a text asset
// later has no effect until it is applied again.
struct UpgradesConfigV2 {
    SkillTreeUpgradeConfigV2 _skillTree;
    TextAsset _commanderUpgradeTA;
    TextAsset _attackerUpgradeTA;
    TextAsset _towerLevelTA;
    TextAsset _dungeonLevelTA;
    TextAsset _roguelikeLevelTA;

    void RuntimeInit();

    const SkillTreeUpgradeConfigV2& SkillTree() const { return _skillTree; }
    LevelBonus GetCommanderBonusPercent(int commanderLevel) const {
        return _commanderUpgradeCSV.GetBonusPercent(commanderLevel);
    }
    // Has no guard for an empty table, unlike HighestCommanderLevel, which answers 0 without
    // asking the table.
    int GetCommanderMaxLevelCanReach() const { return _commanderUpgradeCSV.GetMaxLevelCanReach(); }
    // The tables' top levels; 0, unlogged, for an empty table.
    int HighestCommanderLevel() const { return HighestLevel(_commanderUpgradeCSV); }
    int HighestAttackerLevel() const { return HighestLevel(_attackerUpgradeCSV); }
    LevelBonus GetAttackerBonusPercent(int attackerLevel) const {
        return _attackerUpgradeCSV.GetBonusPercent(attackerLevel);
    }
    // The tower, the dungeon and the roguelike mode each read a table of their own, so the same
    // raider level may give a different scale in each.
    float TowerGetAttackerStatScale(int attackerLevel) const { return _towerLevelCSV.GetStatScale(attackerLevel); }
    float DungeonGetAttackerStatScale(int attackerLevel) const { return _dungeonLevelCSV.GetStatScale(attackerLevel); }
    float RoguelikeGetAttackerStatScale(int attackerLevel) const {
        return _roguelikeLeveCSV.GetStatScale(attackerLevel);
    }

    // The parsed tables are left out on purpose of this list, as they are derived from the text
    // assets.
    FIELDS(UpgradesConfigV2, _skillTree, _commanderUpgradeTA, _attackerUpgradeTA, _towerLevelTA, _dungeonLevelTA,
           _roguelikeLevelTA)

private:
    // The empty check comes first so that GetMaxLevelCanReach is not called on a table without
    // rows.
    static int HighestLevel(const CommanderUpgradeCSV& table) {
        return table.rows().empty() ? 0 : table.GetMaxLevelCanReach();
    }

    CommanderUpgradeCSV _commanderUpgradeCSV;
    // Of the same type as the commanders' table, which lets HighestLevel serve both.
    CommanderUpgradeCSV _attackerUpgradeCSV;
    AttackerTowerDungeonLevelCSV _towerLevelCSV;
    AttackerTowerDungeonLevelCSV _dungeonLevelCSV;
    AttackerTowerDungeonLevelCSV _roguelikeLeveCSV;
};

} // namespace ostrabay
