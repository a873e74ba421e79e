// One commander-led team of the player's defenders: it comes onto its start area, holds the gather area it is
// ordered to, gives way when another team takes it, recovers in houses, is revived, and never outlives its
// commander.
#pragma once

#include "battle/DefenseTeamLink.h"
#include "battle/sides/Team.h"
#include "data/Constant.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Cancel.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "troops/brains/defender/DefenderTeamEvents.h"

#include <functional>
#include <optional>

namespace ostrabay {

class Defender;
class DefenderOrders;
class GatherArea;
class House;

class DefenseTeam : public Team, public DefenseTeamLink, public DefenderTeamEvents {
public:
    MEMBER_ENUM(State, Idle = 0, Gather = 1, Attack = 2, Retreat = 3);

    // Metres within which two members belong to one group.
    static constexpr float groupDistanceThreshold = 3;
    // Seconds of game time between two members leaving a house, and between two revived troops.
    static constexpr double HouseExitSpacing = 0.3;
    static constexpr double ReviveSpacing = 0.3;

    struct Spec {
        int teamID = 0;
        CommanderID commanderID{};
        DefenderClassID classID{};
        int troopCount = 0; // Commander included.
        Color commanderColor{1, 1, 1, 1};
        // Sets up one new member of the team, which joins it through `OnTroopBorn`.
        std::function<Defender*(DefenseTeam& team, bool isCommander)> makeMember;
    };

    // Members come onto the start area one a frame and then settle into their formation there.
    Task<> Setup(ostrabay::Side& side, Spec spec, Ref<GatherArea> startArea);

    void GatherTo(GatherArea* newArea);
    void SetTargetToArea(GatherArea* newArea);
    void OnMemberGatherDone(Troop& troop) override;
    void OnUpdate() override {}
    void OnEndGame() override;
    void OnTroopDie(Troop& troop) override;
    void OnCommanderDealtDamage(float damage) override { _totalDamageCommanderDealt += damage; }
    // A house takes the team in: the area is left, and the house is released when the team dies.
    void SetRetreatHouse(House* house);
    // The retreat order: the team leaves its area and every member walks into the house.
    void RetreatToHouse(House& house);
    void OnTroopReachedHouse(Troop& troop, House& house) override;
    // Back to full strength: a dead team returns on a free start area, the living get their health back and the
    // missing troops come from the main house, one every `ReviveSpacing`. A team on its way to a house turns back
    // to an area; one that is partly inside only gets its health back, and the house makes up the rest.
    Task<> ReviveWholeTeam();

    // Every member shows whether its team is the selected one.
    void OnTeamSelected(bool isSelected);
    bool IsInline() const;
    Vec3 FindLargestGroup() const;
    void DebugKillTroop(bool commanderOrTroop);

    int teamID() const { return _spec.teamID; }
    CommanderID commanderID() const { return _spec.commanderID; }
    DefenderClassID classID() const { return _spec.classID; }
    Defender* Commander() const;
    Troop* TeamCommander() const override;
    State state() const { return _state; }
    GatherArea* gatherArea() const;
    House* retreatHouse() const;
    float TotalDamageCommanderDealt() const { return _totalDamageCommanderDealt; }

    Vec3 GetCentroid() const override { return Team::GetCentroid(); }
    int CurrentTroopCount() const override { return _spec.troopCount; }
    bool IsCommander(const BattleUnit& unit) const override;
    float CommanderRecoverTime() const override;
    Color CommanderColor() const override { return _spec.commanderColor; }
    void OnLostAreaByOtherTeam(DefenseTeamLink& newTeam, GatherArea* previousArea) override;
    void OnHouseRecoverDone(House& house, GatherArea* newArea, HouseRecoverID recoverID, int troopCount) override;
    void OnRetreatHouseFallen(House& house) override;

    // A team brain's orders, when its brain takes them.
    static DefenderOrders* OrdersOf(Troop& troop);

private:
    Task<> Deploy(Spec spec, Ref<GatherArea> startArea);
    // The last troop is gone: the team lets go of its area and house, and the battlefield hears of it.
    void OnAllTroopsGone();
    void PlaceTroopImmediatelyToArea(Troop& troop, const GatherArea& area, Vec3 anchor);
    Task<> RecoverFromHouse(Ref<House> house, Ref<GatherArea> newArea, HouseRecoverID recoverID, int teamCount);
    // The area a revived team gathers to: its own, else a free start area, else the nearest free area.
    GatherArea* ReviveArea();
    bool ReviveOneTroop(bool isCommander);
    bool HasMemberInHouse() const;
    // Another team took this team's area: it gathers to `area` instead, or, while it is still coming out of its
    // house, makes `area` its own at once and the recovery leads everyone there.
    void GiveWayTo(GatherArea* area);
    void SendMembersTo(GatherArea& area);
    // The anchor set of `count` troops on `area`, with none handed out yet.
    void ResetAnchors(const GatherArea& area, int count);
    // The troop's anchor is free again: it died, or takes another.
    void ReleaseAnchor(const Troop& troop);
    // The commander's anchor, or the lowest free one; none when every anchor is held.
    std::optional<Vec3> TakeAnchor(Troop& troop);
    // The troop walks to a free anchor of the area, or the whole team forms up there anew when none is free.
    void OrderGather(Troop& troop, GatherArea& area);

    Spec _spec;
    Ref<Defender> _commander;
    State _state = State::Idle;
    Ref<GatherArea> _gatherArea;
    Ref<House> _retreatHouse;
    float _totalDamageCommanderDealt = 0;
    CancelSource _houseSpawnCancel;
    // The house's letting out of the team, while it runs.
    Task<> _houseExit;
    // The member that holds each anchor of the set; a member's death frees its anchor.
    std::array<Ref<Troop>, Constant::maxTeamTroop> _anchorHolders;
    int _anchorCount = 0;
    // The anchor kept for the commander, or -1 for none.
    int _commanderPlace = -1;
};

} // namespace ostrabay
