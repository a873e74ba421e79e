// Makes one battle's troops and boats from their templates: the commander and soldiers of each defending team, and
// each boat of a wave with its raider crew. Templates are taken from the asset loader, which must hold them already.
#pragma once

#include "battle/sides/AttackCrew.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseTeam.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateKey.h"
#include "troops/stats/AttackersStatV2.h"

#include <vector>

namespace ostrabay {

class AssetLoader;
class GameConfig;
class Node;
class ProgressTeam;

class TroopSpawner {
public:
    TroopSpawner(const GameConfig& config, ModeID mode);

    // Where new troops and boats are placed.
    void SetHolder(Node* unitsHolder) { _unitsHolder = unitsHolder; }

    // The team's description for the defending side; null when the team has no stats.
    std::optional<DefenseTeam::Spec> MakeSpec(const ProgressTeam& team) const;
    // A team known by its registered stats alone, as the roguelike run's teams are.
    std::optional<DefenseTeam::Spec> MakeSpec(int teamID, CommanderID commanderID) const;
    // Builds and launches one boat and its crew; throws when the boat or a raider cannot be made.
    std::unique_ptr<AttackCrew> MakeCrew(AttackSide& side, const WaveBoatConfigV2& waveBoat);

    // Every template these teams and waves need, each once, commanders and soldiers first.
    std::vector<TemplateKey> DefenseTemplates(const std::vector<DefenseTeam::Spec>& teams) const;
    // The commanders' and their soldiers' templates, for teams that may join during the battle.
    std::vector<TemplateKey> CommanderTemplates(const std::vector<CommanderID>& commanders) const;
    std::vector<TemplateKey> AttackTemplates(const WavesConfigV2& waves) const;

private:
    Defender* MakeMember(DefenseTeam& team, bool isCommander) const;
    Node* Take(const TemplateKey& key) const;

    const GameConfig& _config;
    Ref<Node> _unitsHolder;
    AttackersStatV2 _attackerStats;
};

} // namespace ostrabay
