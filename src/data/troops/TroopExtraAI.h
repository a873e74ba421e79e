// The brain settings of a troop kind: how it scans, backs off, and when defenders and raiders stop on their way.
#pragma once

#include "data/troops/Classify.h"
#include "engine/core/Math.h"

namespace ostrabay {

ENUM(ScanType, Melee = 0, MeleeCombative = 1, Range = 2);

class TroopExtraAI {
public:
    struct Defender {
        bool _runToTargetWhenInLine = false;
        Vec2 _idleAttackDelay{0.5f, 1}; // An idle defender waits between x and y seconds before attacking.
        float _stopWhenGatheringRate = 0.5f;
        float _stopWhenGatheringMinTime = 2; // Seconds on the way before such a stop.

        bool runToTargetWhenInLine() const { return _runToTargetWhenInLine; }
        Vec2 idleAttackDelay() const { return _idleAttackDelay; }
        float stopWhenGatheringRate() const { return _stopWhenGatheringRate; }
        float stopWhenGatheringMinTime() const { return _stopWhenGatheringMinTime; }

        FIELDS(Defender, _runToTargetWhenInLine, _idleAttackDelay, _stopWhenGatheringRate, _stopWhenGatheringMinTime)
    };

    struct Attacker {
        float _stopWhenEnemyBlockRate = 0.5f;
        Vec2 _stopWhenEnemyBlockDistance{5, 8}; // The stretch of the path, in metres, in which blocking spears count.
        float _stopWhenEnemyBlockRedecide = 2;  // Seconds.

        float stopWhenEnemyBlockRate() const { return _stopWhenEnemyBlockRate; }
        Vec2 stopWhenEnemyBlockDistance() const { return _stopWhenEnemyBlockDistance; }
        float stopWhenEnemyBlockRedecide() const { return _stopWhenEnemyBlockRedecide; }

        FIELDS(Attacker, _stopWhenEnemyBlockRate, _stopWhenEnemyBlockDistance, _stopWhenEnemyBlockRedecide)
    };

    // Keeps a copy of its own, so that one team's setup never reaches another's.
    void ApplyClassify(const Classify& classify) { _classify = classify; }

    const Classify& classify() const { return _classify; }
    ScanType scanType() const { return _scanType; }
    float AttackDelay() const { return _attackDelay; }
    bool backwardDuringAttackDelay() const { return _backwardDuringAttackDelay; }
    float backwardSpeed() const { return _backwardSpeed; }
    float backwardHunterRange() const { return _backwardHunterRange; }
    const Defender& defender() const { return _defender; }
    const Attacker& attacker() const { return _attacker; }

private:
    Classify _classify;
    ScanType _scanType = ScanType::Melee;
    float _attackDelay = 0; // Seconds after an attack before the next.
    bool _backwardDuringAttackDelay = false;
    float _backwardSpeed = 5;
    float _backwardHunterRange = 7;
    Defender _defender;
    Attacker _attacker;

    FIELDS(TroopExtraAI, _classify, _scanType, _attackDelay, _backwardDuringAttackDelay, _backwardSpeed,
           _backwardHunterRange, _defender, _attacker)
};

} // namespace ostrabay
