// The chests of a roguelike battle: an elite's kill drops one, a chosen wave's halfway death drops one, and after the
// waves of index 6, 12 and 16 an exchange comes with one. A chest earned in a wave waits on the island as a marker
// and is handed over at the next wave start; a later chest of the same wave replaces it, marker and all.
#pragma once

#include "engine/core/Math.h"
#include "roguelike/boons/Boon.h"
#include "roguelike/config/RoguelikeChestConfig.h"
#include "roguelike/effects/ExchangeEffectCalculator.h"

#include <functional>
#include <optional>
#include <vector>

namespace ostrabay {

class Troop;
class WaveConfigV2;

namespace Roguelike {

struct RoguelikeChest {
    enum class Type { Elite = 0, InWave = 1, Exchange = 2 };

    Type type = Type::Elite;
    Vec3 position{0, 0, 0}; // Where the raider fell; the origin for an exchange's chest.
    std::vector<Boon> boons;
    int nBoonCanChoose = 1;
};

// What the chests read of the battle and ask of it.
struct ChestField {
    // A mixed offer of that many boons, or (with a skill rarity) one of passive boons only.
    std::function<std::vector<Boon>(int nBoon, std::optional<BoonPassiveSkilRarity> skillRarity)> generate;
    std::function<bool()> isBattling;
    std::function<float()> mainHouseHealth; // Remaining over maximum.
    std::function<void(const RoguelikeChest& chest)> showMarker;
    std::function<void()> hideMarker;
};

class RoguelikeChestGenerator {
public:
    // The waves after which an exchange comes, and the one of them that only rolls for it.
    static constexpr int ExchangeWaves[] = {6, 12, 16};
    static constexpr int RolledExchangeWave = 16;

    struct LastWave {
        bool hasExchange = false;
        ExchangeID exchangeID = ExchangeID::Add_Atk_Speed_Next_3_Wave; // Read only with an exchange.
        std::optional<RoguelikeChest> chest;
    };

    // At every battle start, with the chances of the chests and the house's share that Sub_HP_House costs.
    void OnEnterBattle(const RoguelikeChestConfig& config, float houseCostOfExchange, ChestField field);
    // After the wave's offers: the wave rolls for its in-wave chest.
    void OnStartWave(int iWave, const WaveConfigV2* wave, bool isLastWave);
    void OnTroopDie(Troop& troop);
    // What the wave that just ended earned, at the start of the next; takes its marker down.
    LastWave GetLastWaveChest();

    int DeathsToInWaveChest() const { return _iAttackerDieToDropInWaveChest; }
    const std::optional<RoguelikeChest>& Chest() const { return _chest; }

private:
    void OnAttackerDie(Troop& raider);
    void PutChestUIOnMap();

    RoguelikeChestConfig _config;
    float _houseCost = 0;
    ChestField _field;
    int _iWave = -1;
    int _nCommanderDieInWave = 0;
    int _nAttackerDieInWave = 0;
    int _iAttackerDieToDropInWaveChest = -1;
    std::optional<RoguelikeChest> _chest;
};

} // namespace Roguelike

} // namespace ostrabay
