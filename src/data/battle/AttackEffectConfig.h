// The knock that an attack gives each kind of victim, on land and on a boat, and the knock of a killing blow.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "data/troops/AttackEffectUnit.h"
#include "data/troops/Classify.h"
#include "engine/core/OrderedMap.h"

namespace ostrabay {

struct AttackEffect4Troop {
    bool _showOnBoat = false;
    bool _onLandApply = true;
    AttackEffectUnit _onLand;
    bool _onBoatApply = false;
    AttackEffectUnit _onBoat;

    const AttackEffectUnit& onLand() const { return _onLand; }
    const AttackEffectUnit& onBoat() const { return _onBoat; }
    bool onLandApply() const { return _onLandApply; }
    bool onBoatApply() const { return _onBoatApply; }

    FIELDS(AttackEffect4Troop, _showOnBoat, _onLandApply, _onLand, _onBoatApply, _onBoat)
};

struct AttackEffect4Defender : AttackEffect4Troop {
    FIELDS(AttackEffect4Defender)
};

struct AttackEffect4Attacker : AttackEffect4Troop {
    AttackEffect4Attacker() {
        _showOnBoat = true;
        _onBoatApply = true;
    }

    FIELDS(AttackEffect4Attacker)
};

struct AttackEffectConfig {
    struct Effects {
        const AttackEffectUnit* effect; // Null: no knock.
        const AttackEffectUnit& dead;
    };

    AttackEffectUnit _deadEffect;
    OrderedMap<AttackerID, AttackEffect4Attacker> _attackerEffects;
    OrderedMap<DefenderClassID, AttackEffect4Defender> _defenderEffects;

    Effects GetEffect(const Classify& victim, bool isOnBoat) const;

    FIELDS(AttackEffectConfig, _deadEffect, _attackerEffects, _defenderEffects)
};

} // namespace ostrabay
