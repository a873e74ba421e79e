/*
 * Runs one cast from start to end and gives concrete skills their shared tools: table values,
 * targets, hits, effects, a timed buff and a travelling sweep. StartCastSkill raises the casting
 * flag and calls the skill's start hook; the animator's events then lead to the middle and end
 * hooks while that flag is up, until the skill calls StopCastSkill. Buffing is a separate flag
 * with its own effect, so it can run on after the cast. Timed buffs and sweeps are routines whose
 * handles the concrete skill keeps, while the sweep's hit list and effect are shared, so one skill
 * object can run one sweep at a time.
 */
#include "troops/skills/TroopActiveSkill.h"

#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopSkillCSV.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Shared.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/scan/ScanHelper.h"
#include "troops/stats/StatQueries.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"
#include "troops/visual/TroopVisual.h"

#include <cmath>

namespace ostrabay {

namespace {

constexpr float SweepLift = 1;            // Metres above the caster's feet where a sweep starts.
constexpr float SweepNodeInterval = 0.1f; // Seconds of game time between two nodes of a sweep.

} // namespace

void TroopActiveSkill::Setup(Troop& troop, Key troopKey) {
    TroopSkill::Setup(troop, troopKey, true);
    StopAllRoutines();
    StopSweepEffect();
    _isCasting = false;
    _isBuffing = false;
    _currentTarget = nullptr;
    _sweepHits.clear();
    TurnInnerVFX(_vfxTurnByCast.get(), false);
    TurnInnerVFX(_vfxTurnByBuff.get(), false);
    // Raiders have no commander level to derive from, so their values are read at level 1.
    _skillLevel = _isDefender ? troop.Config().Troops().RarityConfig().GetActiveSkillLevel(troop.CommanderLevel()) : 1;
    if (TroopAnimator* animator = troop.Animator()) {
        // Old listeners go first: with two of them, one clip event would run the skill's hook
        // twice.
        animator->events.skillMid.RemoveAll(this);
        animator->events.skillEnd.RemoveAll(this);
        animator->events.skillMid.Add(this, [this] { OnSkillMidAnimEvent(); });
        animator->events.skillEnd.Add(this, [this] { OnSkillEndAnimEvent(); });
    }
    if (troop.classify().IsCommander())
        Preload(troop.Config().Effects().CommanderCast());
    OnSetup();
}

void TroopActiveSkill::StartCastSkill(Troop* currentTarget) {
    // Raised before OnStartCast, because a skill may finish inside that hook and StopCastSkill
    // ignores a cast that isn't flagged.
    _isCasting = true;
    _currentTarget = currentTarget;
    // Whatever the skill does, its cast shows at the commander in the team's colour, at any zoom.
    if (troop().classify().IsCommander())
        if (EffectUnit* burst = PlayVFX(troop().Config().Effects().CommanderCast(), troop().Position()))
            burst->ChangeStartColor(TeamColor(troop()));
    OnStartCast();
    // An instant skill has already ended here; turning its effect on now would leave it showing
    // with no cast to switch it off.
    if (_isCasting)
        TurnInnerVFX(_vfxTurnByCast.get(), true);
}

void TroopActiveSkill::StopCastSkill() {
    // The flag is cleared before the troop is told, so a call that comes back here from the troop
    // returns at once.
    if (!std::exchange(_isCasting, false))
        return;
    TurnInnerVFX(_vfxTurnByCast.get(), false);
    troop().StopCastSkill();
}

// The clip's events count only during a cast: a skill animation cut short must not end the next one.
void TroopActiveSkill::OnSkillMidAnimEvent() {
    if (_isCasting)
        OnAnimMid();
}

void TroopActiveSkill::OnSkillEndAnimEvent() {
    if (_isCasting)
        OnAnimEnd();
}

void TroopActiveSkill::StartBuffAffect() {
    _isBuffing = true;
    TurnInnerVFX(_vfxTurnByBuff.get(), true);
}

void TroopActiveSkill::StopBuffAffect() {
    _isBuffing = false;
    TurnInnerVFX(_vfxTurnByBuff.get(), false);
}

void TroopActiveSkill::TurnInnerVFX(ParticleSystem* innerVFX, bool isOn) {
    if (!innerVFX)
        return;
    innerVFX->node().SetActive(isOn);
    if (isOn)
        innerVFX->Play();
}

float TroopActiveSkill::GetStat(const std::string& statKey) const {
    TroopSkillCSV& table = SkillTable();
    return _isDefender ? table.GetActiveStat(_commanderID, _skillLevel, statKey)
                       : table.GetActiveStat(_attackerID, _skillLevel, statKey);
}

float TroopActiveSkill::GetXZRange() const {
    // The bonus is a fraction added to 1: with number_cell 4 and a bonus of 0.25 the range is 4 x
    // 1.25 = 5 times the cell constant.
    const float widen = _isDefender ? 1 + Shared<StatAnswers>()->RoguelikeSkillRangeBonus(troop()) : 1;
    return GetStat("number_cell") * Constant::cellHalfSizeXZ * widen;
}

bool TroopActiveSkill::HasBonus(const std::string& bonusStatKey) const {
    // A key without a row reads as 0, so a missing switch is off.
    return GetStat(bonusStatKey) == 1;
}

Troop* TroopActiveSkill::GetCurrentOrNearestTarget() const {
    if (Troop* target = CurrentTarget())
        return target;
    return ScanHelper::ScanNearestEnemy(troop());
}

Troop* TroopActiveSkill::CurrentTarget() const {
    // A pooled corpse keeps its object; only a living target counts.
    Troop* target = _currentTarget.get();
    return target && target->IsTargetable() ? target : nullptr;
}

float TroopActiveSkill::SkillHit(Troop& victim, float attackScale, std::optional<AttackEffectUnit> effect) {
    Troop& owner = troop();
    // An Attack of 200 with a scale of 1.5 goes in as 300; what is returned is the victim's own
    // answer.
    return victim.TakeDamageFrom(
        AttackHelper::CreateSkillAttack(owner, owner.StatV2().Used(StatID::Attack) * attackScale, effect, false));
}

const SkillEffectsConfig& TroopActiveSkill::SkillVFXs() const {
    return troop().Config().Effects().Skills();
}

void TroopActiveSkill::Preload(const EffectUnitConfig& config) {
    PoolHelper::Preload(config._template);
}

void TroopActiveSkill::Preload(const TemplateKey& key) {
    PoolHelper::Preload(key);
}

EffectUnit* TroopActiveSkill::PlayVFX(const EffectUnitConfig& config, Vec3 position) {
    return EffectHelper::PlayVFX(config, position);
}

EffectUnit* TroopActiveSkill::PlayVFXAtTroop(const EffectUnitConfig& config, const Troop& troop) {
    return EffectHelper::PlayVFXAtTroop(config, &troop);
}

void TroopActiveSkill::RestartTimedBuff(Routine& handle, float duration, std::function<void()> closing) {
    // The old routine has to stop first, or it would end the new buff early: a 5 s buff restarted
    // after 3 s would go off at 5 s instead of 8 s.
    handle.Stop();
    handle = TimedBuff(duration, std::move(closing));
}

Routine TroopActiveSkill::TimedBuff(float duration, std::function<void()> closing) {
    StartBuffAffect();
    co_await Delay(duration);
    // Buffing ends before the closing runs, so a closing that starts another buff doesn't have it
    // switched off straight away.
    StopBuffAffect();
    if (closing)
        closing();
}

void TroopActiveSkill::RestartSweep(Routine& handle, Sweep sweep, const EffectUnitConfig& travel,
                                    std::function<void(Troop&)> hit) {
    // The running sweep stops before the shared hit list is cleared; otherwise its remaining nodes
    // could strike the same enemies again.
    handle.Stop();
    StopSweepEffect();
    _sweepHits.clear();
    const Vec3 origin = troop().Position() + Math::Up * SweepLift;
    const Vec3 direction = troop().Forward();
    if (EffectUnit* effect = EffectHelper::PlayVFX(travel, origin, direction)) {
        _sweepEffect = effect;
        // A length of 10 at speed 20 takes 0.5 s; a speed of 0 or less gives 0 s instead of a bad
        // division.
        const float seconds = sweep.speed > 0 ? sweep.length / sweep.speed : 0;
        _sweepTween = Tween::Move(effect->node(), origin + direction * sweep.length, seconds).SetEase(Ease::Linear);
    }
    handle = RunSweep(sweep, origin, direction, std::move(hit));
}

Routine TroopActiveSkill::RunSweep(Sweep sweep, Vec3 origin, Vec3 direction, std::function<void(Troop&)> hit) {
    // A length of 10 with a spacing of 3 gives 3.33, so 3 nodes, centred at 0, 3 and 6. The far
    // end itself gets no node, and a spacing of 0 or less gives none at all.
    const int nodes = sweep.nodeSpacing > 0 ? static_cast<int>(std::nearbyint(sweep.length / sweep.nodeSpacing)) : 0;
    for (int i = 0; i < nodes; ++i) {
        if (i > 0)
            co_await Delay(SweepNodeInterval);
        const Vec3 centre = origin + direction * (static_cast<float>(i) * sweep.nodeSpacing);
        const TroopSide* opponent = troop().Side().Opponent();
        // A hit may kill and so change the side's list: walk a copy.
        const std::vector<Troop*> enemies = opponent ? opponent->Troops() : std::vector<Troop*>{};
        for (Troop* enemy : enemies) {
            // Life is checked at each step because an earlier hit in this walk may have killed an
            // enemy that is still in the copy.
            if (!enemy || !enemy->IsAlive() || glm::distance(enemy->Position(), centre) >= sweep.nodeRadius ||
                std::ranges::find(_sweepHits, Ref<Troop>(enemy)) != _sweepHits.end())
                continue;
            // Noted before the hit lands, so the enemy already counts as struck whatever the
            // callback sets off.
            _sweepHits.emplace_back(enemy);
            hit(*enemy);
        }
    }
    StopSweepEffect();
}

void TroopActiveSkill::OnDisable() {
    StopSweepEffect();
}

void TroopActiveSkill::StopSweep(Routine& handle) {
    handle.Stop();
    StopSweepEffect();
    _sweepHits.clear();
}

void TroopActiveSkill::StopSweepEffect() {
    // The tween ends first so that it no longer moves the effect's node once the effect is let go.
    // Clearing the reference makes repeated calls harmless to an effect already released.
    _sweepTween.Kill();
    if (EffectUnit* effect = _sweepEffect.get())
        effect->StopLoopEffect();
    _sweepEffect = nullptr;
}

} // namespace ostrabay
