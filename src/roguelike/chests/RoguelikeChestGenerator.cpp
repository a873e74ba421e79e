/*
 * Counts the deaths of the current wave, fills a single chest slot from them, and at the next wave
 * start hands that chest over or builds an exchange instead. GetLastWaveChest has to run before
 * OnStartWave, which clears the chest, the death counts and the wave index it reads. The callbacks
 * of the field are optional, and each is tested before it is called.
 */
#include "roguelike/chests/RoguelikeChestGenerator.h"

#include "data/levels/WavesConfigV2.h"
#include "data/troops/Classify.h"
#include "engine/core/Log.h"
#include "foundation/collections/RandomDraw.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay::Roguelike {

void RoguelikeChestGenerator::OnEnterBattle(const RoguelikeChestConfig& config, float houseCostOfExchange,
                                            ChestField field) {
    _config = config;
    _houseCost = houseCostOfExchange;
    _field = std::move(field);
    _chest.reset();
    _iWave = -1;
    _nCommanderDieInWave = 0;
    _nAttackerDieInWave = 0;
    _iAttackerDieToDropInWaveChest = -1;
}

void RoguelikeChestGenerator::OnStartWave(int iWave, const WaveConfigV2* wave, bool isLastWave) {
    _chest.reset();
    _nCommanderDieInWave = 0;
    _nAttackerDieInWave = 0;
    _iWave = iWave;
    // The death count starts at 0, so -1 matches no death and the wave has no in-wave chest.
    _iAttackerDieToDropInWaveChest = -1;
    // Rolled before the wave is looked at, so a call uses one random number whether or not the
    // wave qualifies.
    if (RandomDraw::Unit() >= _config.AttackerDieDropInWaveChestRate())
        return;
    if (iWave == 0 || isLastWave || !wave || wave->HasElite())
        return;
    int raiders = 0;
    for (const WaveBoatConfigV2& boat : wave->Boats())
        raiders += boat.Quantity();
    // 7 raiders give 3, and as the count is compared before it is raised, the fourth death drops
    // the chest.
    _iAttackerDieToDropInWaveChest = raiders / 2;
}

void RoguelikeChestGenerator::OnTroopDie(Troop& troop) {
    if (_field.isBattling && !_field.isBattling())
        return;
    // Defenders leave the raider count alone; only their commanders are counted, for the exchange
    // that has to be rolled.
    if (troop.classify().IsDefense()) {
        if (troop.IsCommander())
            ++_nCommanderDieInWave;
        return;
    }
    OnAttackerDie(troop);
}

void RoguelikeChestGenerator::OnAttackerDie(Troop& raider) {
    const AttackerID kind = raider.classify()._attackerID;
    if (Classify::NVIsElite(kind) && _field.generate) {
        Log::Info("RoguelikeChestGenerator 0");
        // The same n is the number of boons asked for and the number that may be chosen, so an
        // elite chest makes the player leave none behind.
        const int n = RandomDraw::Unit() < _config.EliteChest3Or5Rate() ? 3 : 5;
        _chest = RoguelikeChest{RoguelikeChest::Type::Elite, raider.Position(), _field.generate(n, std::nullopt), n};
        PutChestUIOnMap();
    }
    if (_nAttackerDieInWave == _iAttackerDieToDropInWaveChest && _field.generate) {
        Log::Info("RoguelikeChestGenerator 1");
        _chest = RoguelikeChest{RoguelikeChest::Type::InWave, raider.Position(),
                                _field.generate(3, BoonPassiveSkilRarity::Common), 1};
        PutChestUIOnMap();
    }
    ++_nAttackerDieInWave;
}

void RoguelikeChestGenerator::PutChestUIOnMap() {
    // One marker at a time: a chest that replaces another takes its marker away.
    if (_field.hideMarker)
        _field.hideMarker();
    if (_field.showMarker && _chest)
        _field.showMarker(*_chest);
}

RoguelikeChestGenerator::LastWave RoguelikeChestGenerator::GetLastWaveChest() {
    // No wave has begun yet, so at the first wave start there is nothing to hand over.
    if (_iWave < 0)
        return {};
    if (_field.hideMarker)
        _field.hideMarker();
    // An earned chest goes before an exchange, even after an exchange wave. The slot is emptied
    // with it, so a second call cannot hand it out again.
    if (_chest)
        return {.chest = std::exchange(_chest, std::nullopt)};
    if (std::ranges::find(ExchangeWaves, _iWave) == std::end(ExchangeWaves))
        return {};
    // Indexes 6 and 12 pass straight through; index 16 needs a wave without a commander lost and
    // then a winning roll.
    if (_iWave == RolledExchangeWave && (_nCommanderDieInWave > 0 || RandomDraw::Unit() >= _config.ExchangeRate()))
        return {};
    auto exchange = static_cast<ExchangeID>(RandomDraw::Index(4));
    const float house = _field.mainHouseHealth ? _field.mainHouseHealth() : 1.f;
    // With a cost of 0.3, a house at 0.25 gets the other exchange, while one at exactly 0.3 may
    // still pay.
    if (exchange == ExchangeID::Sub_HP_House && _houseCost > house)
        exchange = ExchangeID::Add_HP_Next_3_Wave;
    RoguelikeChest chest{RoguelikeChest::Type::Exchange, Vec3(0, 0, 0),
                         _field.generate ? _field.generate(3, BoonPassiveSkilRarity::Epic) : std::vector<Boon>(), 1};
    Log::Info("RoguelikeChestGenerator 2");
    return {.hasExchange = true, .exchangeID = exchange, .chest = std::move(chest)};
}

} // namespace ostrabay::Roguelike
