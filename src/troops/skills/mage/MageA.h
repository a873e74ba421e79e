// Big Storm: a storm that travels ahead of the mage, striking each enemy it passes and healing each ally. Its
// passive lends the storm's hits a critical chance and may start a smaller storm from a troop the big one kills.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/troop/Key.h"

#include <memory>
#include <utility>
#include <vector>

namespace ostrabay {

class PassiveSkillMageA;

class ActiveSkillMageA : public ClipSkill {
public:
    static constexpr float ATTACK_TRAVEL_SPEED = 20;
    static constexpr float TravelLength = 20;
    static constexpr float NodeSpacing = 2;
    // The mini storm's fixed shape.
    static constexpr int MiniStormCells = 5;
    static constexpr float MiniStormAttackScale = 1.3f;
    static constexpr float MiniStormHealthBonus = 0.02f;

    // Whether the troop was struck by the big storm in this very frame: its killing hit came from it.
    bool MayThisEnemyKilledWithBigStorm(const Troop& troop) const;
    // A further, smaller storm from where the mage stands now; it runs beside the big one.
    void DoMiniStorm();

protected:
    void OnSetup() override;
    void OnAnimMid() override;
    void OnDisable() override;

private:
    // A storm's travelling effect and the tween that carries it.
    struct StormTravel {
        Ref<EffectUnit> effect;
        Tween tween;
    };

    void StopStormEffects();
    void DoBigStorm(int numberCell, float attackScale, float healthBonus);
    Routine IEStorm(bool bigOrMiniStorm, int numberCell, float attackScale, float healthBonusRate);
    // Ends the effect once: a stopped effect goes back to its pool and may soon be playing for someone else.
    static void StopStormTravel(StormTravel& travel);

    Ref<PassiveSkillMageA> _passiveSkillMageA;
    Routine _ieStorm;
    StormTravel _bigStorm;
    std::vector<std::shared_ptr<StormTravel>> _miniStorms; // Those under way.
    std::vector<Ref<Troop>> _attackedTroops;
    // The frame of the big storm's last hit on each life it struck: a pooled troop comes back with a new key.
    std::vector<std::pair<Key, int>> _bigStormLastAttackFrame;
    std::vector<Ref<Troop>> _buffedHealthTroops;
};

class PassiveSkillMageA : public TroopPassiveSkill {
public:
    // The storms' critical chance: 0 while the first tier is locked.
    float GetAttackCriticalRate() const;

protected:
    void OnSetup() override;
    void OnKillEnemyEvent(Troop* victim) override;

private:
    Ref<ActiveSkillMageA> _activeSkillMageA;
};

} // namespace ostrabay
