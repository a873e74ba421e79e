// A raider: it lands from a boat, and may be hit and targeted until its brain dies.
#pragma once

#include "data/ids/AttackerID.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

class House;

class Attacker : public Troop {
public:
    bool IsTargetable() const override;
    bool IsDamageable() const override;
    bool IsOnBoat() const override { return _onBoat; }

    // Called by the raider teams for every life; the raider starts seated on its boat.
    void Setup(TroopTeam& attackTeam, AttackerID attackerID, const TroopStatConfig& runtimeStat,
               TroopStat& runtimeStatV2, std::unique_ptr<Brain> brain);

    // The raider brain seats it on its boat and takes it off.
    void RequestSetOnBoat(Key key, bool onBoat);

    AttackerID attackerID() const { return _attackerID; }

    // The raider has run off its boat's departure path; kinds that act on their own start here.
    virtual void OnRunDepartSuccessed() {}
    // One attack on a house: by default the torch throw of the battle (`TroopWorld`).
    virtual void RequestAttack(Key key, House& targetHouse);

    // Every enemy within the kind's area range of the target takes its own normal hit; the area effect plays there.
    void DoNormalAttackWithAOE(Troop& target);

    // A raider kind starts its own skill on a target, without rage; false when the cast was refused (no skill, or the
    // raider is not free to cast).
    bool StartCastCustomSkill(Troop& target) { return StartCastSkill(&target); }

private:
    AttackerID _attackerID{};
    bool _onBoat = false;
};

} // namespace ostrabay
