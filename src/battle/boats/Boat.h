// A raider boat: it sails from its departure point, rams the shore knocking defenders near its prow, settles on its
// dock, finds free landing points around the prow for its crew, and later sinks back into its pool.
#pragma once

#include "battle/BattleUnit.h"
#include "data/battle/BoatConfig.h"
#include "data/ids/AttackerID.h"
#include "data/ids/BoatID.h"
#include "data/levels/WavesConfigV2.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <span>
#include <vector>

namespace ostrabay {

class BattleUnit;
class BoatVFX;
class RaiderTeamLink;

class Boat : public Component {
public:
    // Metres either side of the prow's cell that are searched for landing points, unless the boat sets its own.
    static constexpr float DepartRangeDefault = 7;
    static constexpr float ScanPeriod = 0.1f;
    static constexpr float SinkDepth = 4;

    // The template index for a crew of that kind and size; -1, logged, for a pair that no boat carries.
    static int GetBoatID(AttackerID attackerID, int numberTroop);
    // Whole-metre points around the prow's cell, outside the boat's outline and on the navigation mesh, nearest first.
    static std::vector<Vec3> FindLandingPoints(Vec3 prow, std::span<const Vec3> outline, float departRange);

    void SetParts(std::vector<Ref<Node>> sailorPositions, std::vector<Ref<Node>> borderPath, Node& prow,
                  BoatVFX* boatVFX);
    void SetConfig(const BoatConfig& config) { _config = config; }

    void Setup(RaiderTeamLink* attackTeam, const WaveBoatConfigV2& waveBoat, int boatID);
    // From the boat's position, where raider `sailorIndex` sits.
    Vec3 GetSailorAnchor(int sailorIndex) const;
    void StartDepart();
    void Sink();
    void ClearBattle();

    int boatID() const { return _boatID; }
    Vec3 DockPosition() const { return _waveBoat ? _waveBoat->DockingLocation() : Vec3(0); }
    Vec3 prowPosition() const { return _prow ? _prow->position() : node().position(); }
    bool isDocked() const { return _isDocked; }

private:
    void MoveTo(Vec3 end, float speed, Callback<> onComplete);
    void OnReachSpeedUpPoint();
    void OnReachExceedPoint();
    void OnGoreUpdate();
    void RamScan(float range, const AttackEffectUnit& effect);
    Routine Depart();

    std::vector<Ref<Node>> _sailorPositions;
    std::vector<Ref<Node>> _borderPath;
    float _departRange = DepartRangeDefault;
    Ref<Node> _prow;
    BoatConfig _config;
    OptionalRef<BoatVFX> _boatVFX; // The wake.

    std::optional<WaveBoatConfigV2> _waveBoat;
    int _boatID = -1;
    Ref<RaiderTeamLink> _attackTeam;
    float _nextTimeScan = 0;
    std::vector<UnitRef> _hittedDefenders;
    Tween _moveTween;
    Routine _ieDepart;
    bool _isDocked = false;

    FIELDS(Boat, _sailorPositions, _borderPath, _departRange, _prow, _config, _boatVFX)
};

} // namespace ostrabay
