// Draws the boons offered at a wave start and inside chests, weighted by the floor, the commanders still in the pool,
// those already fighting with their run ranks, and the classes on the field.
#pragma once

#include "roguelike/boons/Boon.h"
#include "roguelike/boons/BoonConfig.h"

#include <optional>
#include <vector>

namespace ostrabay::Roguelike {

// What a draw reads of the battle, gathered afresh by the caller for each offer.
struct BoonField {
    struct Team {
        CommanderID commander{};
        DefenderClassID classID{};
        int rank = 1; // Run rank, 1 to 8.
    };

    int floor = 1;
    std::vector<CommanderID> pool; // The run's commanders, in pool order.
    std::vector<Team> teams;       // Every team of the battle, living and dead, in joining order.

    bool IsFighting(CommanderID commander) const;
    bool IsAllCommanderInBattleMaxRank() const;
};

class BoonGenerator {
public:
    // Draws of a boon that an offer may reject before it gives up and stays shorter.
    static constexpr int MaxDrawsPerBoon = 64;

    // At every battle start.
    void OnEnterBattle();
    // The wave-start offer and elite chests; counts one offer.
    std::vector<Boon> GenerateMixBoons(const BoonConfig& config, const BoonField& field, int nBoon);
    // In-wave and exchange chests; counts one offer.
    std::vector<Boon> GenerateSkillBoons(const BoonConfig& config, const BoonField& field, int nBoon,
                                         BoonPassiveSkilRarity forcePassiveSkillRarity);
    // The reroll: the kind of the last offer again, not counted.
    std::vector<Boon> ReGenerateBoonSameAsLastTime(const BoonConfig& config, const BoonField& field) const;
    std::vector<Boon> GenerateBoons(const BoonConfig& config, const BoonField& field, int nBoon,
                                    std::optional<BoonType> forceType,
                                    std::optional<BoonPassiveSkilRarity> forcePassiveSkillRarity) const;

    // Each is empty when nothing valid can be drawn.
    static std::optional<Boon> GenerateNewHeroBoon(const BoonConfig& config, const BoonField& field);
    static std::optional<Boon> GenerateHeroInBattleBoon(const BoonConfig& config, const BoonField& field);
    static Boon GeneratePassiveSkillBoon(const BoonConfig& config, const BoonField& field,
                                         std::optional<BoonPassiveSkilRarity> forcePassiveSkillRarity);

    // Before the taken boons are applied.
    void OnApplyBoons(const std::vector<Boon>& boons);
    const std::vector<Boon>& BoonsInBattle() const { return _boonsInBattle; }
    int GenerateTime() const { return _numberOfActiveGenerateTime; }

private:
    bool IsAcceptable(const Boon& boon, const std::vector<Boon>& offer, const BoonField& field) const;

    std::vector<Boon> _boonsInBattle;
    int _numberOfActiveGenerateTime = 0;
    int _lastGenerateNBoon = 0;
    std::optional<BoonType> _lastGenerateForceType;
    std::optional<BoonPassiveSkilRarity> _lastGenerateforcePassiveSkillRarity;
};

} // namespace ostrabay::Roguelike
