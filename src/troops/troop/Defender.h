// A member of one of the player's teams, its commander or a soldier; it hides in houses, where nothing reaches it.
#pragma once

#include "data/ids/CommanderID.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

class TeamStatV2;

class Defender : public Troop {
public:
    static constexpr float CommanderRecoverTime = 3; // Seconds a house needs to heal a commander.

    bool IsTargetable() const override;
    bool IsDamageable() const override;

    // Called when a team is built or revived and when a troop comes out of a house. The stats are the team's
    // commander's or soldiers', which must outlive this life.
    void Setup(TroopTeam& defenseTeam, DefenderClassID classID, bool isCommander, TeamStatV2& teamStat,
               std::unique_ptr<Brain> brain);

    DefenderClassID classID() const { return _classID; }
    bool isCommander() const { return _isCommander; }
    int CommanderLevel() const override { return _commanderLevel; }
    bool IsInHouse() const;
    // Standing in its formation.
    bool IsInline() const;
    bool FreeToCastSkillItem() const;
    float GetRecoverTime() const { return _isCommander ? CommanderRecoverTime : 0; }

    void OnEnterHouse();
    void OnLeaveHouse();
    void OnBoardSetVisible(bool visible);
    // Its house fell with it inside: it dies out of sight.
    void GetKilledByHouseDestroyed();

protected:
    // Kinds that have their own set-up call this first.
    void OnSetupDone() override;

private:
    DefenderClassID _classID{};
    bool _isCommander = false;
    int _commanderLevel = 1;
};

} // namespace ostrabay
