// The run controller: one floor of the roguelike mode is one battle, and this drives it from the mode's side. It
// starts the floor with an empty formation and a pool of commanders who may join; at every wave start it holds the
// boats while the player takes what the last wave earned and picks from a fresh boon offer; it applies the picks
// (commanders join or climb run ranks, passive boons go to the effects) and keeps the teams' run stats current.
// One lives on the game's long-lived node for the whole run and is reset at each battle start.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Cancel.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "roguelike/boons/BoonGenerator.h"
#include "roguelike/chests/RoguelikeChestGenerator.h"
#include "roguelike/effects/BoonEffectCalculator.h"
#include "roguelike/effects/ExchangeEffectCalculator.h"
#include "troops/stats/StatQueries.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Defender;
class Troop;
class WavesConfigV2;

namespace Roguelike {

class RoguelikeWindow;

// What the run asks of the battle it runs in; the battlefield fills it in as a roguelike battle starts.
struct RoguelikeBattleLink {
    // Every team of the defending side back to full strength.
    std::function<Task<>()> reviveDefenseSide;
    // The team takes a free start area and joins the side and the battle window.
    std::function<Task<>(const TeamStatInput& team)> deployTeam;
    // Turns the living commander of that team into a giant, with the top-rank effect on it when `announce`.
    std::function<void(int teamID, float scale, bool announce)> makeGiant;
    // Holds or lets go the boats of the wave that is starting.
    std::function<void(bool pause)> pauseBoats;
    std::function<int()> teamCount;   // Teams of the defending side, living and dead.
    std::function<int()> livingTeams; // Those of them that stand.
    std::function<std::vector<Troop*>()> defenders;
    std::function<int()> waveIndex;
    std::function<const WavesConfigV2*()> waves;
    // The main house: its remaining share of health, and a hit of that share of its maximum.
    std::function<float()> mainHouseHealth;
    std::function<void(float fraction)> hitMainHouse;
    // Shows a chest's marker where it fell, or takes the marker down.
    std::function<void(const RoguelikeChest& chest)> showChest;
    std::function<void()> hideChest;
    std::function<bool()> isBattling;
};

// What a battle has offered so far, for whoever watches it.
struct RunTally {
    int waveOffers = 0;
    int chestOffers[3] = {0, 0, 0}; // By chest type: Elite, InWave, Exchange.
    int exchangesOffered = 0;
    int exchangesAccepted = 0;
    int giants = 0;
};

class RoguelikeBattle : public Component {
public:
    static constexpr int NUMBER_COMMANDER_IN_POOL = 10;

    // The floor window's Start: the commanders of the picked teams come first in the pool, topped up to ten with
    // commanders the player does not own, and the saved floor's battle loads with no team on the field. False,
    // logged, when it cannot: another scene change runs, or the tables cannot make the floor's waves.
    bool LoadRoguelikeBattle(std::vector<CommanderID> choosedCommanderIDs);
    // As the battle starts, before its sides.
    void OnEnterBattle();
    // At each wave start; the boats of the wave wait until it is over. A second call, as a revive restarts the wave,
    // drops the first.
    Task<> OnStartWave(int iWave);
    // The battle ended or is being left: the wave's flow stops and its offer closes.
    void OnBattleLeft();
    // The battle's troops are gone: the floor's teams and their stats go with them.
    void OnBattleCleared();
    // The floor was won with that many waves cleared: pays what its preview promised and climbs to the next floor
    // with the streak one longer. The items granted.
    std::vector<BaseItem> RecordWin(int wavesCleared);
    // The floor is lost or left: with a streak, the overlay asks whether to keep it for a video and the answer is
    // recorded; then `goHome` runs. Nothing is recorded without a streak.
    void LeaveFloor(std::function<void()> goHome);
    void OnTroopDie(Troop& troop);
    void OnTroopCastSkill(Troop& troop);

    // The battle's commanders, and the run rank a commander boon of that rarity would give.
    bool IsCommanderInBattle(CommanderID commanderID) const;
    const TeamStatInput* GetCommanderInBallte(CommanderID commanderID) const;
    int RankOf(CommanderID commanderID) const;
    int GetNewRankIfApplyBoon(CommanderID commanderID, BoonRarity rarity) const;
    bool IsAllCommanderInBattleMaxRank() const;

    // What the boon draws read of this battle now.
    BoonField Field() const;
    // The window's reroll: an offer of the kind of the last one.
    std::vector<Boon> Reroll() const;
    // What a battle's stats ask of the run.
    float CommanderRankBonus(int rank) const;
    float BonusActiveAttackDamage(const Defender& attacker, const Troop& victim, bool isNormalAttack);
    float IgnoreDefRate(const Defender& attacker) const;
    float SkillRangeBonus(const Defender& defender) const;
    float AdverseEffectBonus(const Defender& caster) const;
    std::vector<std::pair<StatID, float>> RaiderBonus(AttackerID attackerID) const;
    float RaiderWaveBonus(int iWave) const;

    const std::vector<CommanderID>& CommanderPools() const { return _commanderPools; }
    const std::vector<TeamStatInput>& TeamsInBattle() const { return _teamsInBattle; }
    const Roguelike::BoonGenerator& BoonGenerator() const { return _boonGenerator; }
    const Roguelike::BoonEffectCalculator& BoonEffectCalculator() const { return _boonEffectCalculator; }
    const Roguelike::ExchangeEffectCalculator& ExchangeEffectCalculator() const { return _exchangeEffectCalculator; }
    const Roguelike::RoguelikeChestGenerator& ChestGenerator() const { return _chestGenerator; }
    // The offer the battle waits on, or none.
    bool IsWaitingForChoice() const { return _waiting; }
    // The wave whose start flow runs, or -1.
    int StartingWave() const { return _startingWave; }
    const RunTally& Tally() const { return _tally; }

    static RoguelikeBattleLink& Link();

private:
    // Offers the menus what they read of the run and the start of a floor.
    void OnCreate() override;
    void OnDestroy() override;
    Task<> ShowLastWaveChest(RoguelikeChestGenerator::LastWave earned, CancelToken cancel);
    Task<> ShowBoonsOnStartWave(int nBoonAllowedToChoose, CancelToken cancel);
    // Shows the offer and waits, a frame at a time, for the window's answer.
    Task<std::vector<Boon>> AskBoons(std::vector<Boon> boons, int nBoonAllowedToChoose, CancelToken cancel,
                                     std::optional<RoguelikeChest::Type> chest = std::nullopt);
    Task<bool> AskExchange(ExchangeID exchangeID, CancelToken cancel);
    Task<> ApplyBoons(std::vector<Boon> boons, CancelToken cancel);
    Task<> DeployNewHeros(std::vector<Boon> newHeroBoons, CancelToken cancel);
    void UpgradeCommanderInBattle(const Boon& boon);
    // A commander at the top rank who fell and came back with the wave's revive is a giant again.
    void RestoreGiants() const;
    void CheckAndRecalculateAttackBoostPack();
    RoguelikeWindow* Window() const;
    void ForgetTeams();

    std::vector<CommanderID> _commanderPools;
    std::vector<TeamStatInput> _teamsInBattle;
    Roguelike::BoonGenerator _boonGenerator;
    Roguelike::BoonEffectCalculator _boonEffectCalculator;
    Roguelike::ExchangeEffectCalculator _exchangeEffectCalculator;
    Roguelike::RoguelikeChestGenerator _chestGenerator;
    CancelSource _waveCancel;
    bool _waiting = false;
    bool _paid = false; // The floor's win has been recorded.
    RunTally _tally;
    int _startingWave = -1;

    FIELDS(RoguelikeBattle)
};

} // namespace Roguelike

} // namespace ostrabay
