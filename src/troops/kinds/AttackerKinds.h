// Every raider kind (`AttackerID`): a component on the kind's template that says how its one attack lands, how it
// hits a house, and, for a few, what it does on its own each frame.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/TemplateKey.h"
#include "troops/troop/Attacker.h"

#include <functional>
#include <optional>

namespace ostrabay {

// The base's single normal hit and torch.
#define OSTRABAY_PLAIN_RAIDER(Name)                                                                                    \
    class Attacker##Name : public Attacker {};

// Every enemy around the target takes a normal hit.
#define OSTRABAY_AREA_RAIDER(Name)                                                                                     \
    class Attacker##Name : public Attacker {                                                                           \
    protected:                                                                                                         \
        void OnPerformAttack(Troop* target) override;                                                                  \
    };

// A normal attack shot as an arrow, forced to hit by the accuracy roll.
#define OSTRABAY_ARCHER_RAIDER(Name)                                                                                   \
    class Attacker##Name : public Attacker {                                                                           \
    protected:                                                                                                         \
        void OnSetupDone() override;                                                                                   \
        void OnPerformAttack(Troop* target) override;                                                                  \
                                                                                                                       \
    private:                                                                                                           \
        TemplateKey _arrowTemplate;                                                                                    \
        FIELDS(Attacker##Name, _arrowTemplate)                                                                         \
    };

// A normal attack thrown as a spear of its own that passes through up to three troops.
#define OSTRABAY_SPEAR_RAIDER(Name)                                                                                    \
    class Attacker##Name : public Attacker {                                                                           \
    protected:                                                                                                         \
        void OnSetupDone() override;                                                                                   \
        void OnPerformAttack(Troop* target) override;                                                                  \
                                                                                                                       \
    private:                                                                                                           \
        TemplateKey _spearTemplate;                                                                                    \
        FIELDS(Attacker##Name, _spearTemplate)                                                                         \
    };

OSTRABAY_PLAIN_RAIDER(B1_DualWielderA)
OSTRABAY_PLAIN_RAIDER(S1_InfantryB)
OSTRABAY_PLAIN_RAIDER(S1_MilitiaA)
OSTRABAY_PLAIN_RAIDER(S1_MilitiaB)
OSTRABAY_PLAIN_RAIDER(S2_InfantryA)
OSTRABAY_PLAIN_RAIDER(S2_InfantryB)
OSTRABAY_PLAIN_RAIDER(S2_InfantryC)
OSTRABAY_PLAIN_RAIDER(S2_MilitiaA)
OSTRABAY_PLAIN_RAIDER(S2_MilitiaB)
OSTRABAY_PLAIN_RAIDER(S3_InfantryA)
OSTRABAY_PLAIN_RAIDER(SD_InfantryA)
OSTRABAY_PLAIN_RAIDER(SD_InfantryB)

OSTRABAY_AREA_RAIDER(E1_BruteA)
OSTRABAY_AREA_RAIDER(E3_BruteA)
OSTRABAY_AREA_RAIDER(S1_BruteA)
OSTRABAY_AREA_RAIDER(S3_BruteA)
OSTRABAY_AREA_RAIDER(SD_BruteA)
OSTRABAY_AREA_RAIDER(BD_BruteA)
OSTRABAY_AREA_RAIDER(BD_BruteB)
OSTRABAY_AREA_RAIDER(BD_BruteC)

OSTRABAY_ARCHER_RAIDER(S1_ArcherA)
OSTRABAY_ARCHER_RAIDER(S1_ArcherB)
OSTRABAY_ARCHER_RAIDER(S2_ArcherB)
OSTRABAY_ARCHER_RAIDER(S3_ArcherB)
OSTRABAY_ARCHER_RAIDER(S3_ArcherC)
OSTRABAY_ARCHER_RAIDER(SD_ArcherA)
OSTRABAY_ARCHER_RAIDER(SD_ArcherB)
OSTRABAY_ARCHER_RAIDER(SD_ArcherC)
OSTRABAY_ARCHER_RAIDER(SD_ArcherD)

OSTRABAY_SPEAR_RAIDER(B2_BruteArcherA)
OSTRABAY_SPEAR_RAIDER(E2_BruteArcherA)
OSTRABAY_SPEAR_RAIDER(S2_BruteArcherA)
OSTRABAY_SPEAR_RAIDER(SD_BruteArcherA)

#undef OSTRABAY_PLAIN_RAIDER
#undef OSTRABAY_AREA_RAIDER
#undef OSTRABAY_ARCHER_RAIDER
#undef OSTRABAY_SPEAR_RAIDER

// Throws the battle's shared brute-archer spear, through up to three troops.
class AttackerS3_BruteArcherA : public Attacker {
protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;
};

// A spear of its own that stops in the first troop.
class AttackerS2_ArcherA : public Attacker {
protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _spearTemplate;
    FIELDS(AttackerS2_ArcherA, _spearTemplate)
};

// A thrown axe that stops in the first troop.
class AttackerS3_ArcherA : public Attacker {
protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _axeTemplate;
    FIELDS(AttackerS3_ArcherA, _axeTemplate)
};

// Casts its skill once a life, at an enemy in sight with a clear line to it.
#define OSTRABAY_ONCE_CASTING_RAIDER(Name)                                                                             \
    class Attacker##Name : public Attacker {                                                                           \
    public:                                                                                                            \
        bool SkillCasted() const {                                                                                     \
            return _skillCasted;                                                                                       \
        }                                                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        void OnSetupDone() override;                                                                                   \
        void OnTroopUpdate(bool frequencyAllow) override;                                                              \
                                                                                                                       \
    private:                                                                                                           \
        bool _skillCasted = false;                                                                                     \
        std::optional<Ray> _ray;                                                                                       \
    };

OSTRABAY_ONCE_CASTING_RAIDER(S1_InfantryA)
OSTRABAY_ONCE_CASTING_RAIDER(S3_InfantryB)
OSTRABAY_ONCE_CASTING_RAIDER(S3_HuscarlA)

#undef OSTRABAY_ONCE_CASTING_RAIDER

// Off its boat it casts its skill at an enemy nearby every few seconds.
class AttackerS1_DualWielderA : public Attacker {
public:
    static constexpr float CAST_SKILL_PERIOD = 5;    // Seconds between two casts.
    static constexpr float CAST_SKILL_RETRY = 0.25f; // Seconds until the next look when it could not cast.
    static constexpr float CastRange = 7.5f;         // Metres.

    void OnRunDepartSuccessed() override;
    float NextTimeCastSkill() const { return _nextTimeCastSkill; }

protected:
    void OnSetupDone() override;
    void OnTroopUpdate(bool frequencyAllow) override;

private:
    float _nextTimeCastSkill = 0;
};

// Each swing hits the area twice: a second normal round, or while its skill buffs a round of heavy blows that push.
class AttackerB3_BruteA : public Attacker {
protected:
    void OnPerformAttack(Troop* target) override;
};

// When its death animation ends on land it blows up 1.75 s later, hurting its foes around the spot.
class AttackerS4_BruteA : public Attacker {
public:
    static constexpr float ExplosionDelay = 1.75f; // Seconds of game time.
    static constexpr float ExplosionScale = 1.2f;  // Of its Attack.
    static constexpr float ExplosionForce = 10;
    static constexpr float ExplosionCells = 5;

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    void OnDieAnimEnd();

    EffectUnitConfig _explosiveVFX;
    FIELDS(AttackerS4_BruteA, _explosiveVFX)
};

// A cyclops strikes houses directly with its club.
class AttackerS4_CyclopMeleeA : public Attacker {
public:
    void RequestAttack(Key key, House& targetHouse) override;

protected:
    void OnPerformAttack(Troop* target) override;
};

// A cyclops hurls its own great torch at houses.
class AttackerS4_CyclopRangeA : public Attacker {
public:
    void RequestAttack(Key key, House& targetHouse) override;

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _torchTemplate;
    FIELDS(AttackerS4_CyclopRangeA, _torchTemplate)
};

// Runs to guard the nearest cyclops of its side that enemies are after.
class AttackerS4_CyclopGuardianA : public Attacker {
public:
    static constexpr float ProtectRange = 5; // Metres.

    void OnRunDepartSuccessed() override;
    Attacker* CurrentCyclopProtect() const { return _currentCyclopProtect.get(); }

protected:
    void OnSetupDone() override;
    void OnTroopUpdate(bool frequencyAllow) override;

private:
    void ScanForCyclop();

    Ref<Attacker> _currentCyclopProtect;
    float _sight = 0;
    float _protectRange = ProtectRange;
};

// Throws a mine that bursts after a while and pushes everything around it away.
class AttackerS4_AmbusherA : public Attacker {
public:
    static constexpr float MineScale = 1.2f; // Of its Attack.
    static constexpr float MineForce = 10;
    static constexpr float MineCells = 5;

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    TemplateKey _mineTemplate;
    EffectUnitConfig _explosiveRangeVFX;
    EffectUnitConfig _explosiveVFX;
    FIELDS(AttackerS4_AmbusherA, _mineTemplate, _explosiveRangeVFX, _explosiveVFX)
};

// Throws two mines a quarter of a second apart; a new attack cuts the pair short.
class AttackerS4_AmbusherB : public Attacker {
public:
    static constexpr float SecondMineDelay = 0.25f; // Seconds of game time.

protected:
    void OnSetupDone() override;
    void OnPerformAttack(Troop* target) override;

private:
    Routine PerformAttack(Ref<Troop> target);

    TemplateKey _mineTemplate;
    EffectUnitConfig _explosiveRangeVFX;
    EffectUnitConfig _explosiveVFX;
    Task<> _iePerformAttack;
    FIELDS(AttackerS4_AmbusherB, _mineTemplate, _explosiveRangeVFX, _explosiveVFX)
};

// Throws a bomb straight at its target: C's burns, D's poisons and E's stuns whoever it hits.
#define OSTRABAY_BOMBING_RAIDER(Name)                                                                                  \
    class Attacker##Name : public Attacker {                                                                           \
    protected:                                                                                                         \
        void OnSetupDone() override;                                                                                   \
        void OnPerformAttack(Troop* target) override;                                                                  \
                                                                                                                       \
    private:                                                                                                           \
        TemplateKey _straightBomb;                                                                                     \
        EffectUnitConfig _explosiveVFX;                                                                                \
        EffectUnitConfig _hitVFX;                                                                                      \
        FIELDS(Attacker##Name, _straightBomb, _explosiveVFX, _hitVFX)                                                  \
    };

OSTRABAY_BOMBING_RAIDER(S4_AmbusherC)
OSTRABAY_BOMBING_RAIDER(S4_AmbusherD)
OSTRABAY_BOMBING_RAIDER(S4_AmbusherE)

#undef OSTRABAY_BOMBING_RAIDER

} // namespace ostrabay
