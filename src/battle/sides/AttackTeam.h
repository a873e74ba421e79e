// The crew of one raider boat: it sails with its boat, lands along paths matched to the shore's landing points,
// then picks a living house, a place to stand near it, and burns it.
#pragma once

#include "battle/RaiderTeamLink.h"
#include "battle/sides/AttackCrew.h"
#include "data/levels/WavesConfigV2.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace ostrabay {

class AttackerOrders;
class Boat;
class GatherArea;
class Island;
class House;
class Troop;

class AttackTeam : public AttackCrew, public RaiderTeamLink {
public:
    MEMBER_ENUM(State, OnBoat = 0, OnLand = 1);

    // Frames between two house checks of one crew.
    static constexpr int CheckPeriodFrames = 16;

    // Sets up one raider in seat `seat`, an offset from the boat's position; it joins the crew through `OnTroopBorn`.
    using RaiderMaker = std::function<Troop*(AttackTeam& team, Vec3 seat)>;

    AttackTeam();
    ~AttackTeam() override;

    // `boat` is already placed and set up for this crew; the crew boards it and it sails.
    void Setup(ostrabay::Side& side, const WaveBoatConfigV2& waveBoat, Boat* boat, const RaiderMaker& makeRaider);

    // Each member's way off the boat: its lateral offset carried to the prow, then its landing point.
    static std::vector<std::vector<Vec3>> PlanLanding(const std::vector<Vec3>& members, std::vector<Vec3> departPoints,
                                                      Vec3 prow, Vec3 forward);

    void OnBoatDockedSuccess(const std::vector<Vec3>& departPoints, Vec3 prowPosition) override;
    void OnUpdate() override;
    void ScanForRandomHouse();
    bool SinkBoat() override;
    void CommandSuicide() override;
    void ClearBoat() override;

    static AttackerOrders* OrdersOf(Troop& troop);

    Boat* boat() const;
    State state() const { return _state; }
    House* targetHouse() const;
    const WaveBoatConfigV2& waveBoat() const { return *_waveBoat; }
    bool WholeTeamOnLand() const { return _state == State::OnLand; }

private:
    // A free area within the thrower's range from which the house can be hit, nearest to the crew.
    GatherArea* FindThrowArea(const Island& island, Troop& thrower);

    Ref<Boat> _boat;
    State _state = State::OnBoat;
    std::optional<WaveBoatConfigV2> _waveBoat;
    int _framesToCheck = 0; // Frames to the next house check.
    Ref<House> _targetHouse;
    float _wholeTeamOnLandTime = 0; // Game seconds.
    float _boatDockedTime = 0;      // Game seconds.
};

} // namespace ostrabay
