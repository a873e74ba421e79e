// The shared base of a side's teams: its living troops, whether it still fights, and the formation anchors that its
// troops hold in a gather area.
#pragma once

#include "battle/sides/AnchorMatcher.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "troops/troop/TroopTeam.h"

#include <array>
#include <vector>

namespace ostrabay {

class GatherArea;
class Side;
class Troop;

class Team : public Object, public TroopTeam {
public:
    // One more than a team can hold.
    static constexpr int AnchorSlots = 20;

    void Setup(ostrabay::Side& side);
    virtual void StartBattle() {}
    virtual void OnUpdate() = 0;
    virtual void OnEndGame() {}
    void OnTeamRevived();

    TroopSide& Side() const override;
    ostrabay::Side& side() const;
    ostrabay::Side* opponentSide() const;
    void OnTroopBorn(Troop& troop) override;
    // When the last troop goes, the side hears of it before the team reads as dead.
    void OnTroopDie(Troop& troop) override;

    bool IsAlive() const { return _isAlive; }
    // The living troops, in the order they were made.
    std::vector<Troop*> Troops() const;
    int TroopCount() const;
    // The mean position of the living troops; zero for an empty team.
    Vec3 GetCentroid() const;

    // Troop i gets anchor i.
    void InitCalculateAnchor(const GatherArea& gatherArea, int numberTroop);
    // Troops are matched to the anchors by where they stand.
    void ReCalculateAnchor(const GatherArea& gatherArea);
    // From the gather area's corner.
    Vec3 TroopAnchor(int index) const { return _troopAnchors[index]; }
    int CommanderIndex() const { return _commanderIndex; }

protected:
    // The side hears that the team is gone, then it reads as dead: after its last troop, or when none could be made.
    void OnTeamGone();

    Ref<ostrabay::Side> _side;
    Ref<ostrabay::Side> _opponentSide;
    bool _isAlive = false;
    std::vector<Ref<Troop>> _troops;
    std::array<Vec3, AnchorSlots> _troopAnchors{};
    int _commanderIndex = 0;
    AnchorMatcher _matcher;
};

} // namespace ostrabay
