// A skill that is cast: by a full rage meter or by a special raider's own timer. It acts at the start of the cast
// and at the middle and end events of the skill animation, and every concrete skill ends each cast exactly once.
// Its numbers are read from the skill table at the skill's level.
#pragma once

#include "data/troops/AttackEffectUnit.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/TemplateKey.h"
#include "engine/tween/Tween.h"
#include "troops/skills/TroopSkill.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

class EffectUnit;
struct EffectUnitConfig;
struct SkillEffectsConfig;

class TroopActiveSkill : public TroopSkill {
public:
    // Once in each life of the owner, from its set-up: every flag, target and routine of the last life is dropped.
    void Setup(Troop& troop, Key troopKey);

    // Only through `Troop::StartCastSkill`, which has checked that the troop is free to cast. `currentTarget` is
    // null for a cast by the player's tap.
    void StartCastSkill(Troop* currentTarget);
    // Ends the cast; a second call for the same cast does nothing.
    void StopCastSkill();

    int SkillLevel() const { return _skillLevel; }
    bool IsCasting() const { return _isCasting; }
    bool IsBuffing() const { return _isBuffing; }

    // The value of a key at the skill's level; 0, logged, for a key without a row.
    float GetStat(const std::string& statKey) const;
    // `number_cell` cells of 5/6 m, widened by the roguelike run's skill range boons for defenders.
    float GetXZRange() const;
    // A table switch: on exactly when the value is 1.
    bool HasBonus(const std::string& bonusStatKey) const;
    // The cast's target while it is alive, else the nearest enemy; null when there is none.
    Troop* GetCurrentOrNearestTarget() const;
    // The cast's target while it is alive; null for a tap's cast.
    Troop* CurrentTarget() const;

protected:
    virtual void OnSetup() {}
    virtual void OnStartCast() {}
    virtual void OnAnimMid() {}
    virtual void OnAnimEnd() {}
    // A skill's routines end with its object; so does a sweep's travelling effect.
    void OnDisable() override;

    // A lasting effect of the skill is on; it may outlast the cast, and while it is on the rage meter stays empty.
    void StartBuffAffect();
    void StopBuffAffect();
    static void TurnInnerVFX(ParticleSystem* innerVFX, bool isOn);

    // One hit of the skill: the owner's Attack times `attackScale`, never critical. The effect is taken by value,
    // because a mage's tree bonus lengthens the hit's own copy. Returns the damage taken.
    float SkillHit(Troop& victim, float attackScale, std::optional<AttackEffectUnit> effect = std::nullopt);
    const SkillEffectsConfig& SkillVFXs() const;
    // Effects and projectiles are taken from loaded templates: a skill starts loading its own when it is set up.
    static void Preload(const EffectUnitConfig& config);
    static void Preload(const TemplateKey& key);
    // Unset configs play nothing.
    static EffectUnit* PlayVFX(const EffectUnitConfig& config, Vec3 position);
    static EffectUnit* PlayVFXAtTroop(const EffectUnitConfig& config, const Troop& troop);

    // The timed buff: stops the routine in `handle` (its closing is dropped: the stat buffs of that cast lapse by
    // their own time), starts buffing and, `duration` seconds of game time later, stops buffing and calls `closing`.
    // Call it after the skill's own first actions.
    void RestartTimedBuff(Routine& handle, float duration, std::function<void()> closing = {});

    // The travelling sweep: from 1 m above the owner along its facing, fixed at the start. Node i of
    // round(length / nodeSpacing) is centred i x nodeSpacing along, 0.1 s after the one before; every living enemy
    // nearer than `nodeRadius` to it (in 3D) that the sweep has not hit yet is handed to `hit`. `travel` flies from
    // the origin to the end at `speed` and its loop stops after the last node, or when the sweep is restarted.
    struct Sweep {
        float length = 0;
        float speed = 1; // Metres a second of the travelling effect.
        float nodeSpacing = 1;
        float nodeRadius = 1;
    };
    void RestartSweep(Routine& handle, Sweep sweep, const EffectUnitConfig& travel, std::function<void(Troop&)> hit);
    // Ends the sweep in `handle` now, with its travelling effect.
    void StopSweep(Routine& handle);

    OptionalRef<ParticleSystem> _vfxTurnByCast; // Shown while casting.
    OptionalRef<ParticleSystem> _vfxTurnByBuff; // Shown while buffing.

    FIELDS(TroopActiveSkill, _vfxTurnByCast, _vfxTurnByBuff)

private:
    void OnSkillMidAnimEvent();
    void OnSkillEndAnimEvent();
    Routine TimedBuff(float duration, std::function<void()> closing);
    Routine RunSweep(Sweep sweep, Vec3 origin, Vec3 direction, std::function<void(Troop&)> hit);
    void StopSweepEffect();

    int _skillLevel = 0;
    bool _isCasting = false;
    bool _isBuffing = false;
    Ref<Troop> _currentTarget;
    std::vector<Ref<Troop>> _sweepHits;
    Ref<EffectUnit> _sweepEffect;
    Tween _sweepTween;
};

// A skill whose cast ends with its clip.
class ClipSkill : public TroopActiveSkill {
protected:
    void OnAnimEnd() override { StopCastSkill(); }
};

} // namespace ostrabay
