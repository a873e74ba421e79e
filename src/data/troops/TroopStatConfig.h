// The stat config of a troop kind: what it is, its ranges and movement, its hit effects and its brain settings.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "data/troops/TroopExtraAI.h"
#include "engine/core/Color.h"

namespace ostrabay {

struct TroopStatRangeConfig {
    float _attack = 3; // The only source of a troop's attack range.
    float _chase = 10;
    float _sight = 20;

    float attack() const { return _attack; }
    float chase() const { return _chase; }
    float sight() const { return _sight; }

    FIELDS(TroopStatRangeConfig, _attack, _chase, _sight)
};

// Up to the idle threshold a moving troop plays idle, up to the walk threshold walk, and above it run.
struct TroopStatMoveConfig {
    float _walkThreshold = 3;
    float _idleThreshold = 0.1f;

    float walkThreshold() const { return _walkThreshold; }
    float idleThreshold() const { return _idleThreshold; }

    FIELDS(TroopStatMoveConfig, _walkThreshold, _idleThreshold)
};

struct TroopStatArcherConfig {
    float arrowSpeed = 10;
    float rangeIncreasePerMeter = 0.03f; // Of the attack range, for each metre above the ground.

    float ArrowSpeed() const { return arrowSpeed; }
    float RangeIncreasePerMeter() const { return rangeIncreasePerMeter; }

    FIELDS(TroopStatArcherConfig, arrowSpeed, rangeIncreasePerMeter)
};

struct TroopStatCommanderConfig {
    Color _color{0, 1, 0, 1}; // The team's colour, for its selection and its gather area.

    Color color() const { return _color; }

    FIELDS(TroopStatCommanderConfig, _color)
};

class TroopStatConfig {
public:
    const Classify& classify() const { return _classify; }
    float AttackNormalAoeRange() const { return attackNormalAoeRange; }
    const EffectUnitConfig& AttackNormalAoeVFX() const { return attackNormalAoeVFX; }
    // Raiders and commanders have one hit effect, soldiers another.
    const EffectUnitConfig& AttackNormalHitVFX() const;
    const TroopStatRangeConfig& range() const { return _range; }
    const TroopStatMoveConfig& move() const { return _move; }
    Vec2 AngularSpeedRange() const { return angularSpeedRange; }
    float Acceleration() const { return acceleration; }
    const TroopStatArcherConfig& ArcherExtraStat() const { return _archerExtraStat; }
    const TroopStatCommanderConfig& CommanderExtraStat() const { return _commanderExtraStat; }
    Vec2 DepartSpeed() const { return departSpeed; }
    const TroopExtraAI& ExtraAI() const { return _extraAI; }
    float AttackDelay() const { return _extraAI.AttackDelay(); }

    // On a team's own copy: marks it as the commander's or the soldiers'.
    void RuntimeSetup(bool isCommander);

    Classify _classify;
    float attackNormalAoeRange = 0; // Around the target, for kinds whose normal attack hits an area.
    EffectUnitConfig attackNormalAoeVFX;
    EffectUnitConfig attackNormalHitVFX;
    EffectUnitConfig troopAttackNormalHitVFX;
    TroopStatRangeConfig _range;
    TroopStatMoveConfig _move;
    Vec2 departSpeed{6, 8};           // A raider leaves its boat at a speed between x and y.
    Vec2 angularSpeedRange{360, 720}; // Degrees a second, drawn between x and y.
    float acceleration = 9999;
    TroopStatArcherConfig _archerExtraStat;
    TroopStatCommanderConfig _commanderExtraStat;
    TroopExtraAI _extraAI;

    FIELDS(TroopStatConfig, _classify, attackNormalAoeRange, attackNormalAoeVFX, attackNormalHitVFX,
           troopAttackNormalHitVFX, _range, _move, departSpeed, angularSpeedRange, acceleration, _archerExtraStat,
           _commanderExtraStat, _extraAI)
};

} // namespace ostrabay
