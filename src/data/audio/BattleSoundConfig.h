// The sounds of battle events; where a list is given, each play takes one of its entries at random.
#pragma once

#include "data/ids/AttackerID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

namespace ostrabay {

struct BattleSoundConfig {
    std::string _boatGore;
    OrderedMap<AttackerID, std::string> _startWaves; // The horn of a wave, by the kind that leads it.
    std::string _bossWarning;
    std::string _throwTorch;
    std::vector<std::string> _teamSelects;
    std::vector<std::string> _areaSelects;
    std::string _recoverDone;
    std::vector<std::string> _lastHits;
    std::string _endGameCamZoom;
    std::vector<std::string> _endGameHouseCoinShow;
    std::string _houseRevive;

    const std::string& BoatGore() const { return _boatGore; }
    // Silence, logged, for a kind without a horn.
    std::string StartWaves(AttackerID attackerID) const;
    const std::string& BossWarning() const { return _bossWarning; }
    const std::string& ThrowTorch() const { return _throwTorch; }
    std::string TeamSelect() const;
    std::string AreaSelect() const;
    const std::string& RecoverDone() const { return _recoverDone; }
    std::string LastHit() const;
    const std::string& EndGameCamZoom() const { return _endGameCamZoom; }
    std::string EndGameHouseCoinShow() const;
    const std::string& HouseRevive() const { return _houseRevive; }

    FIELDS(BattleSoundConfig, _boatGore, _startWaves, _bossWarning, _throwTorch, _teamSelects, _areaSelects,
           _recoverDone, _lastHits, _endGameCamZoom, _endGameHouseCoinShow, _houseRevive)
};

} // namespace ostrabay
