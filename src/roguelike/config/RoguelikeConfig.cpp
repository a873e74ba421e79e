/*
 * Prepares the tables of the roguelike config and answers lookups on them. The queries backed by a
 * CSV depend on RuntimeInit having parsed the text assets, while the class bonus, streak and wave
 * queries read the config's own fields.
 */
#include "roguelike/config/RoguelikeConfig.h"

#include "data/config/ConfigMember.h"
#include "roguelike/run/RunRules.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(RoguelikeConfig, "RoguelikeConfig", Roguelike, RuntimeInit);

void RoguelikeConfig::RuntimeInit() {
    _boonConfig.RuntimeInit();
    _waveConfig.RuntimeInit();
    _floorClassStatBonusCSV.ApplyCSV(_floorClassStatBonusTextAsset);
    _skillStatCSV.ApplyCSV(_skillStatTextAsset);
    _exchangeStatCSV.ApplyCSV(_exchangeStatTextAsset);
}

float RoguelikeConfig::GetFloorClassStatBonus(Roguelike::FloorClassStatBonusID id) const {
    // An id left out of the map means no bonus and is not reported.
    const auto found = _floorClassStatBonuses.find(id);
    return found != _floorClassStatBonuses.end() ? found->second : 0.f;
}

float RoguelikeConfig::GetWinstreakBonusHouseHP(int winStreak) const {
    return Roguelike::WinstreakBonusHouseHP(_winstreakBonusHouseHP, winStreak);
}

float RoguelikeConfig::GetAttackerWaveStatBonus(int iWave) const {
    // The empty test also guards the size() - 1 below, which would wrap around. With three
    // entries, wave 1 reads entry 1 and wave 9 reads entry 2.
    if (_attackerWavesStatBonus.empty() || iWave < 0)
        return 0;
    return _attackerWavesStatBonus[std::min(static_cast<size_t>(iWave), _attackerWavesStatBonus.size() - 1)];
}

float RoguelikeConfig::FloorDamageBonus(DefenderClassID classID, int thFloor) const {
    return _floorClassStatBonusCSV.GetDamageBonus(_floorClassStatBonuses, classID, thFloor);
}

} // namespace ostrabay
