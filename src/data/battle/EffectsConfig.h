// The named visual effects of battles and of the home stage, and those of the commanders' and bosses' skills.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/core/Math.h"

namespace ostrabay {

// Each name is a commander or boss kind and the moment of its skill. An effect left unset plays nothing.
struct SkillEffectsConfig {
    // Each of these starts as a default EffectUnitConfig: no template, played once, no sound. The
    // template alone decides whether an effect counts as set, so an entry that has only a sound
    // still converts to false.
    EffectUnitConfig _shieldAExplosive, _shieldAHit, _shieldCGiant, _shieldCShrink, _bowABombExplosive,
        _bowCBulletExplosive, _swordATravel, _swordAHit, _swordCExplosive, _swordCHit, _spearAExplosive, _spearAHit,
        _spearCExplosive, _mageATravel, _mageAEnemyHit, _mageAAllyHit, _mageCExplosive, _mageCHit, _e1_BruteAExplosive,
        _e1_BruteAHit, _b1_DualWielderAExplosive, _b1_DualWielderAHit, _e2_BruteArcherAExplosive, _e2_BruteArcherAHit,
        _b2_BruteArcherAExplosive, _b2_BruteArcherAHit, _e3_BruteAExplosive, _b3_BruteAExplosive;

    // The accessors return the member itself, set or not. A caller can test the result as a bool
    // to learn whether there is a template to play.
    const EffectUnitConfig& ShieldAExplosive() const { return _shieldAExplosive; }
    const EffectUnitConfig& ShieldAHit() const { return _shieldAHit; }
    // Growing and shrinking back are separate effects; setting one does not provide the other.
    const EffectUnitConfig& ShieldCGiant() const { return _shieldCGiant; }
    const EffectUnitConfig& ShieldCShrink() const { return _shieldCShrink; }
    const EffectUnitConfig& BowABombExplosive() const { return _bowABombExplosive; }
    const EffectUnitConfig& BowCBulletExplosive() const { return _bowCBulletExplosive; }
    const EffectUnitConfig& SwordATravel() const { return _swordATravel; }
    const EffectUnitConfig& SwordAHit() const { return _swordAHit; }
    const EffectUnitConfig& SwordCExplosive() const { return _swordCExplosive; }
    const EffectUnitConfig& SwordCHit() const { return _swordCHit; }
    const EffectUnitConfig& SpearAExplosive() const { return _spearAExplosive; }
    const EffectUnitConfig& SpearAHit() const { return _spearAHit; }
    // This kind has an explosion and no hit effect of its own, as do E3_BruteA and B3_BruteA
    // below.
    const EffectUnitConfig& SpearCExplosive() const { return _spearCExplosive; }
    const EffectUnitConfig& MageATravel() const { return _mageATravel; }
    // Enemies and allies have their own hit effects here, so the caller must know the victim's
    // side before it picks one.
    const EffectUnitConfig& MageAEnemyHit() const { return _mageAEnemyHit; }
    const EffectUnitConfig& MageAAllyHit() const { return _mageAAllyHit; }
    const EffectUnitConfig& MageCExplosive() const { return _mageCExplosive; }
    const EffectUnitConfig& MageCHit() const { return _mageCHit; }
    // The commanders' effects end above this line. Kinds that differ only in their prefix still
    // have separate entries: setting E2_BruteArcherA's explosion leaves B2_BruteArcherA's unset,
    // and the same goes for E3_BruteA and B3_BruteA.
    const EffectUnitConfig& E1_BruteAExplosive() const { return _e1_BruteAExplosive; }
    const EffectUnitConfig& E1_BruteAHit() const { return _e1_BruteAHit; }
    const EffectUnitConfig& B1_DualWielderAExplosive() const { return _b1_DualWielderAExplosive; }
    const EffectUnitConfig& B1_DualWielderAHit() const { return _b1_DualWielderAHit; }
    const EffectUnitConfig& E2_BruteArcherAExplosive() const { return _e2_BruteArcherAExplosive; }
    const EffectUnitConfig& E2_BruteArcherAHit() const { return _e2_BruteArcherAHit; }
    const EffectUnitConfig& B2_BruteArcherAExplosive() const { return _b2_BruteArcherAExplosive; }
    const EffectUnitConfig& B2_BruteArcherAHit() const { return _b2_BruteArcherAHit; }
    const EffectUnitConfig& E3_BruteAExplosive() const { return _e3_BruteAExplosive; }
    const EffectUnitConfig& B3_BruteAExplosive() const { return _b3_BruteAExplosive; }

    // Keep this list in step with the declaration at the top of the struct; a new skill effect
    // needs a member, an accessor and an entry here.
    FIELDS(SkillEffectsConfig, _shieldAExplosive, _shieldAHit, _shieldCGiant, _shieldCShrink, _bowABombExplosive,
           _bowCBulletExplosive, _swordATravel, _swordAHit, _swordCExplosive, _swordCHit, _spearAExplosive, _spearAHit,
           _spearCExplosive, _mageATravel, _mageAEnemyHit, _mageAAllyHit, _mageCExplosive, _mageCHit,
           _e1_BruteAExplosive, _e1_BruteAHit, _b1_DualWielderAExplosive, _b1_DualWielderAHit,
           _e2_BruteArcherAExplosive, _e2_BruteArcherAHit, _b2_BruteArcherAExplosive, _b2_BruteArcherAHit,
           _e3_BruteAExplosive, _b3_BruteAExplosive)
};

// Groups the effects that are not tied to one skill, and holds the skill effects as a nested
// struct. A skill's effect is therefore reached in two steps, for example Skills().SwordAHit().
struct EffectsConfig {
    // An effect's play type defaults to Once, so one that has to keep going, as a fire may, needs
    // Loop in its own entry.
    EffectUnitConfig _houseBurn;
    EffectUnitConfig _houseExplosive;
    EffectUnitConfig _waterSplashSmall; // A projectile falls into the sea.
    EffectUnitConfig _waterSplashLarge; // A troop does.
    // Separate from _bowABombExplosive in SkillEffectsConfig; a change to one does not reach the
    // other.
    EffectUnitConfig _bombExplosive;
    // This and the ground effect below are independent entries, each with its own template and
    // sound, so either can be left unset without silencing the other.
    EffectUnitConfig _lastHitBleeding;
    EffectUnitConfig _lastHitBleedingGround;
    EffectUnitConfig _commanderSelect;
    EffectUnitConfig _commanderCast; // A commander's skill begins: a burst in its team's colour.
    EffectUnitConfig _roguelikeCommanderMaxRank;
    // The home stage's.
    EffectUnitConfig _commmanderLevelUp;
    EffectUnitConfig _commmanderGearEquip;
    EffectUnitConfig _commmanderUnlock;
    // Two positions for one effect, _commmanderUnlock; which applies is up to the caller. Both
    // default to zero, the origin of whatever the effect is attached to.
    Vec3 _positionUnlockCommmanderNormal{0, 0, 0}; // Local positions of the unlock effect.
    Vec3 _positionUnlockCommmanderFly{0, 0, 0};
    // Held by value, so its effects live exactly as long as this config and references to them
    // follow the same rule.
    SkillEffectsConfig _skills;

    const EffectUnitConfig& HouseBurn() const { return _houseBurn; }
    const EffectUnitConfig& HouseExplosive() const { return _houseExplosive; }
    const EffectUnitConfig& WaterSplashSmall() const { return _waterSplashSmall; }
    const EffectUnitConfig& WaterSplashLarge() const { return _waterSplashLarge; }
    const EffectUnitConfig& BombExplosive() const { return _bombExplosive; }
    const EffectUnitConfig& LastHitBleeding() const { return _lastHitBleeding; }
    const EffectUnitConfig& LastHitBleedingGround() const { return _lastHitBleedingGround; }
    const EffectUnitConfig& CommanderSelect() const { return _commanderSelect; }
    const EffectUnitConfig& CommanderCast() const { return _commanderCast; }
    const EffectUnitConfig& RoguelikeCommanderMaxRank() const { return _roguelikeCommanderMaxRank; }
    const EffectUnitConfig& CommmanderLevelUp() const { return _commmanderLevelUp; }
    const EffectUnitConfig& CommmanderGearEquip() const { return _commmanderGearEquip; }
    const EffectUnitConfig& CommmanderUnlock() const { return _commmanderUnlock; }
    // The two positions are returned as copies, while the effects are returned as references into
    // the config.
    Vec3 PositionUnlockCommmanderNormal() const { return _positionUnlockCommmanderNormal; }
    Vec3 PositionUnlockCommmanderFly() const { return _positionUnlockCommmanderFly; }
    const SkillEffectsConfig& Skills() const { return _skills; }

    // The skill effects count as the single field _skills, because SkillEffectsConfig has its own
    // list. Adding a skill effect changes that list and not this one; adding any other effect or
    // position changes this one.
    FIELDS(EffectsConfig, _houseBurn, _houseExplosive, _waterSplashSmall, _waterSplashLarge, _bombExplosive,
           _lastHitBleeding, _lastHitBleedingGround, _commanderSelect, _commanderCast, _roguelikeCommanderMaxRank,
           _commmanderLevelUp, _commmanderGearEquip, _commmanderUnlock, _positionUnlockCommmanderNormal,
           _positionUnlockCommmanderFly, _skills)
};

} // namespace ostrabay
