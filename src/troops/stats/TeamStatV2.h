// The stats of one defending team: its commander's and its soldiers', computed from the tables and the progress.
#pragma once

#include "data/stats/AffectUnit.h"
#include "data/troops/TroopStatConfig.h"
#include "troops/stats/StatQueries.h"
#include "troops/stats/TroopStat.h"
#include "troops/troop/Key.h"

#include <optional>
#include <vector>

namespace ostrabay {

class GameConfig;

class TeamStatV2 {
public:
    MEMBER_ENUM(Type, Normal = 0, Temporary = 1, RoguelikeTemporary = 2);

    TeamStatV2(const GameConfig& config, Type type, TeamStatInput team);
    TeamStatV2(const TeamStatV2&) = delete;
    TeamStatV2& operator=(const TeamStatV2&) = delete;

    // Recomputes both stats; every copy that troops hold follows.
    void ReCalculateStat();
    // Once computed, a change recomputes and posts RoguelikeCommanderRankChange with the team id.
    void SetRoguelikeCommanderInfo(int roguelikeCommanderRank, float floorDamageBonus, bool buffAttackPack);
    // The saved record changed: takes its new values and recomputes.
    void SetTeam(TeamStatInput team);

    Type type() const { return _type; }
    const TeamStatInput& Team() const { return _team; }
    const Key& key() const { return _key; }
    const TroopStatConfig& Commander() const { return *_commander; }
    TroopStat& CommanderV2() { return _commanderV2; }
    const TroopStatConfig& Troop() const { return *_troop; }
    TroopStat& TroopV2() { return _troopV2; }
    int TroopCount() const { return _troopCount; }
    int RoguelikeCommanderRank() const { return _roguelikeCommanderRank; }
    float RoguelikeFloorClassDamageBonus() const { return _roguelikeFloorClassDamageBonus; }
    bool RoguelikeAttackBoostPack() const { return _roguelikeAttackBoostPack; }
    const std::vector<AffectUnit>& CommanderAffects() const { return _commanderAffects; }

private:
    void ReCalculateAffectUnits();
    void AddLevelAffects();
    void AddGearAffects();
    void AddGearSetAffects();
    void AddSkillTreeAffects();
    void AddRoguelikeAffects();
    void AddDirectPercent(std::initializer_list<StatID> ids, float amount);

    const GameConfig& _config;
    Type _type;
    TeamStatInput _team;
    DefenderClassID _classID;
    Key _key = Key::New();
    int _roguelikeCommanderRank = 1;
    float _roguelikeFloorClassDamageBonus = 0;
    bool _roguelikeAttackBoostPack = false;
    // The unit configs, copied once and marked as the commander's and the soldiers'.
    std::optional<TroopStatConfig> _commander;
    TroopStat _commanderV2;
    std::optional<TroopStatConfig> _troop;
    TroopStat _troopV2;
    int _troopCount = 0;
    std::vector<AffectUnit> _commanderAffects;
    std::vector<AffectUnit> _troopAffects; // The soldiers' own: none so far.
};

} // namespace ostrabay
