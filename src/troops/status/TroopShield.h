// Damage cuts on a troop, each usable a number of times or until a time.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <limits>
#include <memory>
#include <vector>

namespace ostrabay {

class Troop;

// An object, so that a skill that gave it can tell once it is gone with its troop's life.
class Shield : public Object {
public:
    Shield(float reduceDamagePercent, int nTimeCanBeUsed);
    Shield(float reduceDamagePercent, float duration);

    bool CanUse() const;
    void Use(float inputDamage);
    float ReduceDamagePercent() const { return _reduceDamagePercent; }
    int TimesLeft() const { return _nTimeCanBeUsedRemain; }
    // What it has kept off the troop so far.
    float TotalReducedDamage() const { return _totalReducedDamage; }

private:
    float _reduceDamagePercent = 0;
    int _nTimeCanBeUsedRemain = 0;
    float _timeExpire = std::numeric_limits<float>::max();
    float _totalReducedDamage = 0;
};

class TroopShield {
public:
    void Setup(Troop& troop);
    // The shield stays valid until it is used up or lapses, and no longer.
    Shield& AddShield(float reduceDamagePercent, int nTimeCanBeUsed);
    Shield& AddShield(float reduceDamagePercent, float duration);
    // Every usable shield works on the hit: the sum of their cuts, each spending one use.
    float UseShields(float inputDamage);
    // The shields not yet used up, in the order they were added.
    std::vector<Shield*> Shields() const;

private:
    Shield& Add(Shield shield);

    Owner<Troop> _troop = nullptr;
    std::vector<std::unique_ptr<Shield>> _shields;
    std::vector<size_t> _active; // Places in `_shields`.
};

} // namespace ostrabay
