// A commander's model on the home stage: it lands with its show-up clip, idles, and answers a level-up, a gear change
// and an unlock with a clip and an effect. The battle's revive window uses the same model while the game is paused.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "troops/troop/TroopEnums.h"

namespace ostrabay {

class EffectUnit;
class ParticleSystem;
class TroopAnimator;

class HomeStageDefender : public Component {
public:
    static constexpr float CrossFade = 0.15f; // Seconds.
    static constexpr float SmallScale = 1.3f; // Leaves a raised sword or spear clear of the title bar.
    static constexpr float BigScale = 1.95f;

    void Setup(bool smallOrBigModel, CommanderID commanderID);
    void OnGearEquiped();
    void OnCommanderLevelUp();
    // The unlock effect that it started, or null when the effects config has none.
    EffectUnit* OnCommanderUnlock();
    void OnUpgradeEndEvent();
    void OnShowEndEvent();
    void OnShowVFXEvent();
    // Idles in real time at once, whatever the game's time scale.
    void SetupAsBattleReviveModel();

    CommanderID commanderID() const { return _commanderID; }
    TroopAnimator* troopAnimator() const;

private:
    void Play(AnimGroup group, float fadeTime = CrossFade);
    EffectUnit* PlayEffect(const EffectUnitConfig& config) const;

    OptionalRef<TroopAnimator> _troopAnimator;
    EffectUnitConfig _showUpOnFeetVFX;
    OptionalRef<ParticleSystem> _showUpCustomVFX;
    CommanderID _commanderID = CommanderID::SwordA;

    FIELDS(HomeStageDefender, _troopAnimator, _showUpOnFeetVFX, _showUpCustomVFX)
};

} // namespace ostrabay
