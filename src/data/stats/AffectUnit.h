// One stat modifier: which stat, how it applies, and by how much. Gear, the skill tree and levels make them.
#pragma once

#include "data/Constant.h"
#include "data/ids/StatID.h"
#include "engine/core/Fields.h"

namespace ostrabay {

class AffectUnit {
public:
    AffectUnit() = default;
    AffectUnit(StatID affectID, AddType addType, float amount)
        : _affectID(affectID), _addType(addType), _amount(amount) {}

    StatID AffectID() const { return _affectID; }
    AddType addType() const { return _addType; }
    float Amount() const { return _amount; }

private:
    StatID _affectID = UnsetEnum<StatID>;
    AddType _addType = AddType::DirectAdd;
    float _amount = 0.1f; // A fraction for the percent kinds.

    FIELDS(AffectUnit, _affectID, _addType, _amount)
};

} // namespace ostrabay
