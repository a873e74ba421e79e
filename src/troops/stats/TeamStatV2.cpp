/*
 * Turns a team's record into two finished sets of stats, the commander's and the soldiers'. A
 * recomputation starts again from the table rows, gathers modifiers from level, gear, gear sets,
 * skill tree and, for a roguelike team, the run, and applies them to the commander first, because
 * the soldiers take base values from its result. At the end both sets push their numbers to their
 * clones. The constructor computes nothing, so ReCalculateStat must run before Commander() or
 * Troop() is read: they dereference optionals that are empty until then.
 */
#include "troops/stats/TeamStatV2.h"

#include "data/Constant.h"
#include "data/battle/CommonConfig.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"

#include <map>

namespace ostrabay {

namespace {

constexpr float RoguelikeAttackBoostPackBonus = 0.25f;

} // namespace

// `_classID` is taken from `_team`, since `team` has been moved from by then; this needs `_team`
// to be declared before `_classID`.
TeamStatV2::TeamStatV2(const GameConfig& config, Type type, TeamStatInput team)
    : _config(config), _type(type), _team(std::move(team)), _classID(CommanderExts::ToClassID(_team.commanderID)) {}

void TeamStatV2::SetTeam(TeamStatInput team) {
    // Compared before the move, which overwrites the old commander id.
    const bool sameCommander = team.commanderID == _team.commanderID;
    _team = std::move(team);
    if (!sameCommander) {
        // Another commander needs another unit config.
        _classID = CommanderExts::ToClassID(_team.commanderID);
        // Empty optionals make ReCalculateStat copy the configs again; with the same commander the
        // copies are kept.
        _commander.reset();
        _troop.reset();
    }
    ReCalculateStat();
}

void TeamStatV2::ReCalculateStat() {
    TroopsConfig& troops = _config.Troops();
    // Testing one optional is enough, as both are filled and reset together.
    if (!_commander) {
        const TroopStatConfig& unit = troops.GetTroop(_team.commanderID).Stat();
        _commander = unit;
        _commander->RuntimeSetup(true);
        _troop = unit;
        _troop->RuntimeSetup(false);
    }
    // Starts from the config's count each time, because ReCalculateAffectUnits adds the passive
    // level to it; without this the count would grow with every recomputation.
    _troopCount = _config.Common().StartTroopCountInTeam(_classID);

    const TroopStatRowCSV* commanderRow = troops.CommanderStatCSV().GetStat(_team.commanderID);
    const TroopStatRowCSV* troopRow = troops.SoldierStatCSV().GetStat(_team.commanderID);
    // A missing row is logged but does not stop the computation: a default row stands in for it
    // below.
    if (!commanderRow || !troopRow)
        Log::Error("TeamStatV2 | no stat row for commander {0}", _team.commanderID);
    _commanderV2.Setup(commanderRow ? *commanderRow : TroopStatRowCSV{}, *_commander);
    _troopV2.Setup(troopRow ? *troopRow : TroopStatRowCSV{}, *_troop);

    ReCalculateAffectUnits();

    // The order matters. The commander's modifiers must be in before the soldiers take its base
    // values, and the soldiers' own must be in before the factor step, which reads their final
    // Factor.
    _commanderV2.ApplyAffects(_commanderAffects);
    _troopV2.ApplyBaseStatFromCommanderToTroop(_commanderV2);
    _troopV2.ApplyAffects(_troopAffects);
    _troopV2.ApplyFactorFromCommanderToTroop();

    // Clones take over the new permanent numbers here and keep their own runtime buffs.
    _commanderV2.OnOriginalInstanceRecalculated();
    _troopV2.OnOriginalInstanceRecalculated();
}

void TeamStatV2::SetRoguelikeCommanderInfo(int roguelikeCommanderRank, float floorDamageBonus, bool buffAttackPack) {
    _roguelikeCommanderRank = roguelikeCommanderRank;
    _roguelikeFloorClassDamageBonus = floorDamageBonus;
    _roguelikeAttackBoostPack = buffAttackPack;
    if (_commander) {
        ReCalculateStat();
        EventDispatcher::PostEvent(EventID::RoguelikeCommanderRankChange, _team.teamID);
    }
}

// Both lists are rebuilt from empty, so nothing from the last computation is counted twice.
void TeamStatV2::ReCalculateAffectUnits() {
    _commanderAffects.clear();
    _troopAffects.clear();
    AddLevelAffects();
    AddGearAffects();
    AddGearSetAffects();
    AddSkillTreeAffects();
    _troopCount += Shared<StatAnswers>()->SkillTreePassiveLevel(_classID);
    if (_type == Type::RoguelikeTemporary)
        AddRoguelikeAffects();
}

void TeamStatV2::AddDirectPercent(std::initializer_list<StatID> ids, float amount) {
    for (StatID id : ids)
        _commanderAffects.emplace_back(id, AddType::DirectPercent, amount);
}

void TeamStatV2::AddLevelAffects() {
    const LevelBonus bonus = _config.UpgradesV2().GetCommanderBonusPercent(_team.commanderLevel);
    AddDirectPercent({StatID::Attack}, bonus.attack);
    AddDirectPercent({StatID::Health}, bonus.health);
    AddDirectPercent({StatID::Defense}, bonus.defense);
}

void TeamStatV2::AddGearAffects() {
    for (const std::optional<WornGear>& gear : _team.gears)
        if (gear)
            _commanderAffects.insert(_commanderAffects.end(), gear->affects.begin(), gear->affects.end());
}

void TeamStatV2::AddGearSetAffects() {
    const GearsConfig& gears = _config.Gears();
    // At most one set gives a bonus, the one with the highest count. For pieces of sets A, B, B, A
    // in slot order the counts run A 1, B 1, B 2, A 2, so B takes over at its second piece and the
    // later A 2 does not displace it.
    std::map<std::string, int> counts;
    std::string bestSet;
    int bestCount = 0;
    for (const std::optional<WornGear>& gear : _team.gears) {
        if (!gear)
            continue;
        const GearItemRowCSV* row = gears.GearItem().GetGear(gear->gearID);
        if (!row) {
            Log::Error("TeamStatV2 | gear {0} is not in the gear table", gear->gearID);
            continue;
        }
        // Only a count that passes the best so far takes over, so of equal counts the first to get there wins.
        if (const int count = ++counts[row->SetID]; count > bestCount) {
            bestCount = count;
            bestSet = row->SetID;
        }
    }
    // Reached with no gear worn, or with none of it found in the table.
    if (bestCount < 1)
        return;
    Log::Info("Team {0} has {1} gear of set {2}", _team.teamID, bestCount, bestSet);
    for (const GearSameSetBonusRowCSV* row : gears.GearSameSetBonus().GetBonus(_classID, bestSet, bestCount))
        _commanderAffects.emplace_back(row->statID, row->isPercent ? AddType::IndirectPercent : AddType::IndirectAdd,
                                       row->statValue);
}

void TeamStatV2::AddSkillTreeAffects() {
    const SkillTreeUpgradeConfigV2& tree = _config.UpgradesV2().SkillTree();
    // The index serves both as the position in BranchStats and as the branch number asked of the
    // answers, so reordering that array would pair levels with the wrong stats.
    for (int branch = 0; branch < std::ssize(Constant::SkillTree::BranchStats); ++branch) {
        const StatID id = Constant::SkillTree::BranchStats[branch];
        const int level = Shared<StatAnswers>()->SkillTreeBranchLevel(_classID, branch);
        _commanderAffects.emplace_back(id, AddType::IndirectPercent, tree.GetStatsBonusPercent(id, level));
    }
}

void TeamStatV2::AddRoguelikeAffects() {
    // Each bonus stays a separate entry: a rank bonus of 0.1, a floor bonus of 0.2 and the pack
    // give Attack the entries 0.1, 0.2 and 0.25, next to the one from its level. Stat::ApplyAffect
    // decides how they combine.
    const float rank = Shared<StatAnswers>()->RoguelikeCommanderRankBonus(_roguelikeCommanderRank);
    AddDirectPercent({StatID::Attack, StatID::Health, StatID::Defense}, rank);
    AddDirectPercent({StatID::Attack}, _roguelikeFloorClassDamageBonus);
    if (_roguelikeAttackBoostPack)
        AddDirectPercent({StatID::Attack}, RoguelikeAttackBoostPackBonus);
}

} // namespace ostrabay
