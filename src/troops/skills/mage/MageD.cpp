/*
 * Scans the space ahead once and treats each troop found by its side: allies gain a share of their
 * own Health, enemies are hit if they can be damaged. The same list then goes to the passive,
 * which shields the allies in it and strengthens the mage even if the wave reached nobody. Hits
 * can kill while the list is in use, so both halves check that a troop is alive before they heal,
 * hit or shield it.
 */
#include "troops/skills/mage/MageD.h"

#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/scene/Template.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillMageD);
REGISTER_COMPONENT(PassiveSkillMageD);

namespace {

constexpr float WaveYRange = 0.5f;
constexpr int ShieldHits = 1;

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::MageD, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::MageD, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::MageD, {}, SkillType::Active, 0, SkillKey::health_bonus},
    {CommanderID::MageD, {}, SkillType::Passive, 1, SkillKey::shield_percent},
    {CommanderID::MageD, {}, SkillType::Passive, 2, SkillKey::bonus_health_rate},
    {CommanderID::MageD, {}, SkillType::Passive, 2, SkillKey::attack_bonus},
    {CommanderID::MageD, {}, SkillType::Passive, 2, SkillKey::duration},
});

bool SameSide(const Troop& a, const Troop& b) {
    // Compared by address: two troops are allies only when they share the same side object.
    return &a.Side() == &b.Side();
}

} // namespace

void ActiveSkillMageD::OnSetup() {
    _passiveSkillMageD = dynamic_cast<PassiveSkillMageD*>(troop().PassiveSkill());
    Preload(_explosiveVFX);
    Preload(_hitVFX);
}

void ActiveSkillMageD::OnAnimMid() {
    // Taken before the loop, where the variable troop hides the troop() method.
    Troop& self = troop();
    const std::vector<Troop*> reached = ScanHelper::ScanForwardTroop(self, GetXZRange(), WaveYRange);
    const float scale = GetStat(SkillKey::attack_scale);
    const float heal = GetStat(SkillKey::health_bonus);
    for (Troop* troop : reached) {
        if (!troop->IsAlive())
            continue; // Felled by an earlier hit of this wave's re-entering events.
        if (SameSide(*troop, self)) {
            // An ally with 800 Health and a health_bonus of 0.1 gains 80.
            troop->BonusHealth(troop->StatV2()[StatID::Health] * heal);
        } else if (troop->IsDamageable()) {
            SkillHit(*troop, scale);
            PlayVFXAtTroop(_hitVFX, *troop);
        }
    }
    PlayVFXAtTroop(_explosiveVFX, self);
    // Runs after the hits, so a troop felled by the wave gets no shield.
    if (_passiveSkillMageD)
        _passiveSkillMageD->OnNaturalPowerCasted(reached);
}

void PassiveSkillMageD::OnNaturalPowerCasted(const std::vector<Troop*>& castedTroops) {
    Troop& self = troop();
    if (CanCastSkill(1)) {
        const float shield = GetStat(1, SkillKey::shield_percent);
        for (Troop* troop : castedTroops)
            if (troop->IsAlive() && SameSide(*troop, self))
                troop->Intrinsic().Shield().AddShield(shield, ShieldHits);
    }
    // Tested apart from tier 1, and outside its loop, so the mage is healed and buffed once
    // however many allies were reached.
    if (CanCastSkill(2)) {
        self.BonusHealth(self.StatV2()[StatID::Health] * GetStat(2, SkillKey::bonus_health_rate));
        self.StatV2().ApplyRuntimeBuffPercent(StatID::Attack, GetStat(2, SkillKey::attack_bonus),
                                              GetStat(2, SkillKey::duration));
    }
}

} // namespace ostrabay
