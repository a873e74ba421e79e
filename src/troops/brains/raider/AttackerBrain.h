// The raider's state machine: it waits on its boat, lands, runs to its team's house and torches it, and breaks off
// to fight the defenders it meets.
#pragma once

#include "battle/island/House.h"
#include "battle/sides/AttackerOrders.h"
#include "data/ids/CommanderID.h"
#include "data/troops/AttackEffectUnit.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "troops/fsm/Brain.h"
#include "troops/fsm/Command.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ostrabay {

class Attacker;
class GatherArea;
class Node;
class AttackerIdle;
class AttackerRun;
class AttackerAttack;
class AttackerSkill;
class AttackerPassive;
class AttackerDie;

class AttackerBrain : public Brain, public AttackerOrders {
public:
    // Sub-states of each state.
    enum IdleSub { IdleIdle = 0, IdleReadyFight = 1, IdleWaitAttackHouse = 2 };
    enum RunSub {
        RunDepart = 0,
        RunHouse = 1,
        RunHouseIdle = 2,
        RunEnemy = 3,
        RunBackward = 4,
        RunEscape = 5,
        RunJump = 6,
        RunProtect = 7
    };
    enum AttackSub { AttackHouse = 0, AttackEnemy = 1, AttackEnemyIdle = 2 };
    enum PassiveSub { PassivePushBack = 0, PassiveStun = 1, PassiveFlyBack = 2, PassiveGetUp = 3 };
    enum DieSub { DieStanding = 0, DieLying = 1 };

    Attacker& attacker() const;
    bool OnBoat() const { return _onBoat; }
    bool IsDecisionFree() const;

    void OnOnBoat(Node& boat, Vec3 boatAnchor);
    // `unitsHolder` takes the raider once it leaves its boat.
    void OnOffBoat(std::vector<Vec3> departPath, Node* unitsHolder);
    // Off the boat and into the node that holds the boat.
    void OnOffBoat(std::vector<Vec3> departPath) override;
    bool IsOnBoat() const override { return _onBoat; }
    void CommandTargetHouse(House& house, Vec3 standPosition) override;
    void CommandSuicide() override;
    void RunToProtectCyclop(Attacker& cyclop);

    void OnDecisionFree();
    void OnRunDepartSuccessed();
    // The agent arrived or the departure path ended.
    void OnReachDestination();
    void OnSuicideDone() { _commandSuicide.Deactivate(); }
    Troop* ScanTarget(float normalRange) const;
    // Whether a line of bow defenders stands across the stretch of the raider's path where it would stop for them.
    bool ArePikesBlockingTheWay() const;
    // A walk to a house that its agent reports stuck away from the house goes on by another way: to a free area beside
    // a standing house, its own first and then the nearest, to which the raider has a whole path. False when it is
    // near its house already or no such way exists; it then throws from where it stands.
    bool FindAnotherWayToAHouse();
    // A chase that its agent reports stuck is given up, and the scans pass over that target for a while.
    void GiveUpTarget(Troop& target);
    static std::vector<GatherArea*> GatherAreas();

    // Set by the command when the raider goes for a house.
    House* targetHouse() const { return _targetHouse.get(); }
    Vec3 houseStand() const { return _houseStand; }

    void OnStartDie() override;
    void OnTakeAttackEffect(const AttackEffectUnit& attackEffect, Troop* attacker) override;
    void OnRigidbodyStop() override;
    void OnSkillStart() override;
    void OnSkillStop() override;
    // An ambusher flees a hitter close by.
    void OnTakeDamageAndEffectDone(const AttackInfo* attackInfo) override;

protected:
    void OnSetup() override;

private:
    Troop* MeleeCombativeScanTarget(float range, bool meleeOnly) const;
    Troop* RangeScanTarget(float range) const;
    bool IsGivenUp(const Troop& candidate) const;

    Owner<Attacker> _attacker = nullptr;
    bool _onBoat = false;
    std::optional<std::vector<Vec3>> _departPath;
    Ref<House> _targetHouse;
    Vec3 _houseStand{0};
    Ref<Troop> _givenUpTarget;
    float _givenUpUntil = 0;                           // Game seconds.
    std::optional<AttackEffectType> _lastAttackEffect; // The knock of the last hit that moved the raider.
    float _lastStunDuration = 0;
    Command<std::pair<std::vector<Vec3>, Ref<Node>>> _commandDepart;
    Command<std::pair<Ref<House>, Vec3>> _commandTargetHouse;
    Command<bool> _commandSuicide;
};

} // namespace ostrabay
