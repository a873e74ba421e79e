// The knock of a hit: how far it pushes, how long it stuns, and at what angle it throws.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace ostrabay {

struct CommonConfig;

ENUM(AttackEffectType, PushBack = 0, PushBackStun = 1, FlyBack = 2);

class AttackEffectUnit {
public:
    AttackEffectUnit() = default;
    AttackEffectUnit(AttackEffectType type, float force, float stunDuration, float flyAlpha)
        : _type(type), _force(force), _stunDuration(stunDuration), _flyAlpha(flyAlpha) {}

    AttackEffectType type() const { return _type; }
    float force() const { return _force; }
    float stunDuration() const { return _stunDuration; }
    float flyAlpha() const { return _flyAlpha; }

    // Bosses and commanders are pushed and stunned less, and never thrown.
    AttackEffectUnit CloneNerfForCommanderBoss(const CommonConfig& common) const;
    void BuffDuration(float durationPercentBonus) { _stunDuration *= 1 + durationPercentBonus; }

private:
    AttackEffectType _type = AttackEffectType::PushBack;
    float _force = 10;
    float _stunDuration = 3; // Seconds.
    float _flyAlpha = 15;    // Degrees.

    FIELDS(AttackEffectUnit, _type, _force, _stunDuration, _flyAlpha)
};

} // namespace ostrabay
