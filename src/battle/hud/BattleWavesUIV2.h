// The wave bar of the battle HUD: the wave caption and the share of the current wave's raiders already killed.
#pragma once

#include "data/levels/WavesConfigV2.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class AttackSide;
class Image;
class Label;

class BattleWavesUIV2 : public Component {
public:
    // Seconds of game time in which the bar follows a kill.
    static constexpr float ANIM_DURATION = 0.25f;

    // Follows the deaths on that side; null follows nothing.
    void OnShow(AttackSide* attackSide);
    void OnStartNewWave(int iWave);
    void OnAttackerDie();
    int GetTotalEnemyCount(int iWave) const;
    void RefreshEnemyFillBar(float duration);

    // The share of the bar that is filled, from 0 to 1.
    float FillShare() const;

private:
    Ref<Label> _waveTxt;
    OptionalRef<Label> _waveIndexTxt;
    Ref<Image> _enemyFillBar;

    float _totalEnemyCount_1 = 0; // 1 / raiders of the current wave; 0 for a wave without any.
    int _totalEnemyDead = 0;
    WavesConfigV2 _storyWaves;

    FIELDS(BattleWavesUIV2, _waveTxt, _waveIndexTxt, _enemyFillBar)
};

} // namespace ostrabay
