// A troop's status effects: shields, dodges, deflections, and bleeding, burning and poison that tick each second.
#pragma once

#include "troops/status/TroopBleed.h"
#include "troops/status/TroopDeflect.h"
#include "troops/status/TroopDodge.h"
#include "troops/status/TroopShield.h"
#include "troops/status/TroopTimedDamage.h"

namespace ostrabay {

class TroopIntrinsic {
public:
    static constexpr float BURN_RATE = 0.015f; // Of full health, each tick.
    static constexpr float POISION_RATE = 0.02f;
    static constexpr float CRIT_DAMAGE_BONUS = 0.3f; // Critical hits on a burning troop are this much larger.

    // Every life starts with no effect.
    void Setup(Troop& troop);
    void OnUpdate(bool frequencyAllow);

    TroopShield& Shield() { return _shield; }
    TroopDodge& Dodge() { return _dodge; }
    TroopBleed& Bleed() { return _bleed; }
    TroopDeflect& Deflect() { return _deflect; }
    void AddBurn(float duration) { _burn.Add(duration); }
    bool IsBurning() const { return _burn.IsActive(); }
    float CritDamageBonusRate() const { return IsBurning() ? CRIT_DAMAGE_BONUS : 0; }
    void AddPoision(float duration) { _poision.Add(duration); }
    bool IsPoisioning() const { return _poision.IsActive(); }

private:
    TroopShield _shield;
    TroopDodge _dodge;
    TroopBleed _bleed;
    TroopTimedDamage _burn{BURN_RATE, "Burn"};
    TroopTimedDamage _poision{POISION_RATE, ""};
    TroopDeflect _deflect;
};

} // namespace ostrabay
