/*
 * Counts rage for one troop and turns a full meter into a skill cast. Hits add the gains that
 * Setup read from the config, and each accepted gain is announced through the troop's rage event.
 * Filling the meter casts nothing by itself: the maximum is checked when an attack begins or a tap
 * arrives. Both paths go through TryCast, which empties the meter once the troop accepts. Setup
 * has to succeed first, because gains and casts use the troop it stores.
 */
#include "troops/skills/SkillCaster.h"

#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "troops/stats/StatQueries.h"
#include "troops/troop/Troop.h"

#include <cmath>

namespace ostrabay {

bool SkillCaster::Setup(Troop& troop, Key troopKey) {
    if (!troop.IsCommander() && !troop.IsBoss()) {
        Log::Error("{0} can't cast skill!", troop.node().name());
        return false;
    }
    _troop = &troop;
    _troopKey = troopKey;
    _ragePoint = 0;
    _buffSpeed = BUFF_SPEED_DEFAULT;
    _buffSpeedUntil = std::numeric_limits<float>::lowest();
    const CommonConfig& common = troop.Config().Common();
    _ragePointWhenCommanderHitEnemy = common.RagePointWhenCommanderHitEnemy();
    _ragePointWhenTroopHitEnemy = common.RagePointWhenTroopHitEnemy();
    _ragePointWhenEnemyHitCommander = common.RagePointWhenEnemyHitCommander();
    Stat& rage = troop.StatV2().GetStat(StatID::RagePoint);
    // Dropping this object's old listener first keeps a second Setup on the same troop from
    // doubling the update.
    rage.onRuntimeChanged.RemoveAll(this);
    rage.onRuntimeChanged.Add(this, [this] { OnMaxRagePointChanged(); });
    _maxRage = static_cast<int>(rage.Final());
    // A maximum of 0 gives a factor of 0, so Scale never divides by zero.
    _maxRage_1 = _maxRage != 0 ? 1.f / static_cast<float>(_maxRage) : 0;
    return true;
}

bool SkillCaster::SkillBusy() const {
    return _troop->IsActiveSkillCasting() || _troop->IsActiveSkillBuffing();
}

void SkillCaster::AddRagePoint(int increasePoint) {
    if (SkillBusy())
        return;
    // Rounds half to even: at speed 1.5 a gain of 5 is 7.5 and adds 8, while a gain of 3 is 4.5
    // and adds 4.
    if (Time::stageTime() < _buffSpeedUntil)
        increasePoint = static_cast<int>(std::nearbyint(_buffSpeed * static_cast<float>(increasePoint)));
    // The sum isn't capped: 95 plus 10 against a maximum of 100 is 105, still full, and a cast
    // drops it to 0.
    _ragePoint += increasePoint;
    OnRagePointChanged();
}

void SkillCaster::OnAttackEnemy() {
    AddRagePoint(_ragePointWhenCommanderHitEnemy);
}

void SkillCaster::OnTroopAttackEnemy() {
    AddRagePoint(_ragePointWhenTroopHitEnemy);
}

void SkillCaster::OnEnemyHitMe() {
    AddRagePoint(_ragePointWhenEnemyHitCommander);
}

void SkillCaster::BuffRagePointSpeed(float speed, float duration) {
    _buffSpeed = speed;
    _buffSpeedUntil = Time::stageTime() + duration;
}

void SkillCaster::OnRagePointChanged() {
    _troop->Event().OnRagePointChanged(_troopKey, static_cast<float>(_maxRage), static_cast<float>(_ragePoint),
                                       Scale());
}

void SkillCaster::OnMaxRagePointChanged() {
    _maxRage = static_cast<int>(_troop->StatV2().GetStat(StatID::RagePoint).Final());
    _maxRage_1 = _maxRage != 0 ? 1.f / static_cast<float>(_maxRage) : 0;
    OnRagePointChanged();
}

bool SkillCaster::IsAutoCastAllowed() const {
    return !_troop->classify().IsDefense() || Shared<StatAnswers>()->AutoSkillOn();
}

// A cast the troop refuses (knocked about, in a house, busy) leaves the meter full for the next chance.
bool SkillCaster::TryCast(Troop* currentTarget) {
    if (!_troop->StartCastSkill(currentTarget))
        return false;
    // The callers announce the emptied meter, so a new caller must call OnRagePointChanged itself.
    _ragePoint = 0;
    return true;
}

bool SkillCaster::OnEnterAttackEnemyState(Troop* currentTarget) {
    if (_ragePoint < _maxRage || !IsAutoCastAllowed() || !_troop->IsAlive() || !TryCast(currentTarget))
        return false;
    OnRagePointChanged();
    return true;
}

void SkillCaster::CommandCastKill(Key key) {
    if (key != _troopKey || SkillBusy())
        return;
    if (_ragePoint >= _maxRage && !Shared<StatAnswers>()->AutoSkillOn() && _troop->IsAlive())
        TryCast(nullptr);
    OnRagePointChanged();
}

} // namespace ostrabay
