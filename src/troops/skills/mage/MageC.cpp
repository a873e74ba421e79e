/*
 * Strikes every enemy in range with a stun as long as the skill's own duration times the passive's
 * scale, then starts a timed echo if the passive grants one. The active skill asks the passive for
 * both values at each cast, so a tier's state counts as it stands at that moment. The passive
 * stores nothing itself; the number of running echoes is kept by the active skill.
 */
#include "troops/skills/mage/MageC.h"

#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/scene/Template.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillMageC);
REGISTER_COMPONENT(PassiveSkillMageC);

namespace {

constexpr float StormYRange = 0.5f;

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::MageC, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::MageC, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::MageC, {}, SkillType::Active, 0, SkillKey::stun_duration},
    {CommanderID::MageC, {}, SkillType::Passive, 1, SkillKey::stun_scale},
    {CommanderID::MageC, {}, SkillType::Passive, 2, SkillKey::duration},
});

} // namespace

void ActiveSkillMageC::OnSetup() {
    // Null when the troop has no passive or one of another type; the storm then stuns at scale 1
    // and grants no echo.
    _passiveSkillMageC = dynamic_cast<PassiveSkillMageC*>(troop().PassiveSkill());
    _echoes = 0;
    Preload(SkillVFXs().MageCHit());
    Preload(SkillVFXs().MageCExplosive());
}

void ActiveSkillMageC::OnAnimMid() {
    Troop& self = troop();
    const float stun =
        GetStat(SkillKey::stun_duration) * (_passiveSkillMageC ? _passiveSkillMageC->GetStormStunScale() : 1);
    const float scale = GetStat(SkillKey::attack_scale);
    for (Troop* enemy : ScanHelper::ScanEnemyInRange(self, GetXZRange(), StormYRange)) {
        SkillHit(*enemy, scale, AttackEffectUnit(AttackEffectType::PushBackStun, 0, stun, 0));
        PlayVFXAtTroop(SkillVFXs().MageCHit(), *enemy);
    }
    PlayVFXAtTroop(SkillVFXs().MageCExplosive(), self);
    if (!_passiveSkillMageC)
        return;
    if (const auto [grants, duration] = _passiveSkillMageC->GetEchoBuffInfo(); grants)
        IEPassiveBuffAffect(duration);
}

Routine ActiveSkillMageC::IEPassiveBuffAffect(float duration) {
    // With 5 s echoes begun at 0 s and 3 s, the count goes 1, 2, back to 1 at 5 s and reaches 0 at
    // 8 s, where the buff stops.
    ++_echoes;
    StartBuffAffect();
    co_await Delay(duration);
    // An earlier echo ending must not cut short a later one.
    if (--_echoes == 0)
        StopBuffAffect();
}

float PassiveSkillMageC::GetStormStunScale() const {
    return CanCastSkill(1) ? GetStat(1, SkillKey::stun_scale) : 1;
}

std::pair<bool, float> PassiveSkillMageC::GetEchoBuffInfo() const {
    if (!CanCastSkill(2))
        return {false, 0};
    return {true, GetStat(2, SkillKey::duration)};
}

} // namespace ostrabay
