// The rage meter of a troop with an active skill (commanders and bosses): hits fill it, and a full meter casts the
// skill on entering an attack (always for raiders, with the player's auto-skill switch for defenders) or on the
// player's tap. A new meter, empty, is made for each life.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "troops/troop/Key.h"

#include <limits>

namespace ostrabay {

class Troop;

class SkillCaster : public Object {
public:
    static constexpr float BUFF_SPEED_DEFAULT = 1;

    // False, logged, for a troop that is neither commander nor boss: it gets no meter.
    bool Setup(Troop& troop, Key troopKey);

    int RagePoint() const { return _ragePoint; }
    int MaxRage() const { return _maxRage; }
    // The fill fraction; above 1 when rage exceeds the maximum.
    float Scale() const { return static_cast<float>(_ragePoint) * _maxRage_1; }

    // Gains are dropped while the skill casts or buffs, and scaled while a gain multiplier runs.
    void AddRagePoint(int increasePoint);
    void OnAttackEnemy();
    void OnTroopAttackEnemy();
    void OnEnemyHitMe();
    // From passive skills and roguelike boons.
    void SkillAddRagePoint(int increasePoint) { AddRagePoint(increasePoint); }
    // Multiplies gains by `speed` for `duration` seconds of game time; a later call replaces an earlier one.
    void BuffRagePointSpeed(float speed, float duration);

    // The player's tap: a full meter casts without a target while auto-skill is off.
    void CommandCastKill(Key key);
    // On entering an attack on `currentTarget`: true when it cast the skill instead.
    bool OnEnterAttackEnemyState(Troop* currentTarget);
    void OnStopCastSkill() {}

private:
    void OnMaxRagePointChanged();
    void OnRagePointChanged();
    bool IsAutoCastAllowed() const;
    bool SkillBusy() const;
    bool TryCast(Troop* currentTarget);

    Owner<Troop> _troop = nullptr;
    int _ragePoint = 0;
    int _maxRage = 0;
    float _maxRage_1 = 0;
    Key _troopKey;
    int _ragePointWhenCommanderHitEnemy = 0;
    int _ragePointWhenTroopHitEnemy = 0;
    int _ragePointWhenEnemyHitCommander = 0;
    float _buffSpeed = BUFF_SPEED_DEFAULT;
    float _buffSpeedUntil = std::numeric_limits<float>::lowest();
};

} // namespace ostrabay
