/*
 * Turns the deaths on the attacking side into the fill of a bar. OnShow copies the side's waves
 * and subscribes to its deaths, OnStartNewWave sets how much one kill is worth, and OnAttackerDie
 * then moves the fill. OnShow has to come first, as the wave counts and the caption are read from
 * the copy it takes.
 */
#include "battle/hud/BattleWavesUIV2.h"

#include "battle/hud/HudTexts.h"
#include "battle/sides/AttackSide.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

void BattleWavesUIV2::OnShow(AttackSide* attackSide) {
    _storyWaves = attackSide ? attackSide->StoryWaves() : WavesConfigV2{};
    _totalEnemyCount_1 = 0;
    _totalEnemyDead = 0;
    if (attackSide) {
        // Showing the same side again must not leave two subscriptions, or one death would count
        // twice.
        attackSide->onTroopDie.RemoveAll(this);
        attackSide->onTroopDie.Add(this, &BattleWavesUIV2::OnAttackerDie);
    }
    RefreshEnemyFillBar(0);
}

int BattleWavesUIV2::GetTotalEnemyCount(int iWave) const {
    const auto& waves = _storyWaves.Waves();
    if (iWave < 0 || iWave >= static_cast<int>(waves.size()))
        return 0;
    int total = 0;
    for (const WaveBoatConfigV2& boat : waves[iWave].Boats())
        total += boat.Quantity();
    return total;
}

void BattleWavesUIV2::OnStartNewWave(int iWave) {
    // Boats of 3 and 5 raiders give 8, so the factor is 0.125 and two deaths fill 0.25 of the bar.
    const int total = GetTotalEnemyCount(iWave);
    // A wave without raiders shows an empty bar.
    _totalEnemyCount_1 = total > 0 ? 1.f / static_cast<float>(total) : 0;
    _totalEnemyDead = 0;
    const std::string caption = HudTexts::WaveCaption(iWave, static_cast<int>(_storyWaves.Waves().size()));
    _waveTxt->SetText(caption);
    if (Label* index = _waveIndexTxt.get())
        index->SetText(caption);
    RefreshEnemyFillBar(0);
}

void BattleWavesUIV2::OnAttackerDie() {
    ++_totalEnemyDead;
    RefreshEnemyFillBar(ANIM_DURATION);
}

float BattleWavesUIV2::FillShare() const {
    // Deaths beyond the wave's count (raiders left from the wave before) keep the bar full, not past its frame.
    return Math::Clamp01(static_cast<float>(_totalEnemyDead) * _totalEnemyCount_1);
}

void BattleWavesUIV2::RefreshEnemyFillBar(float duration) {
    Image& bar = *_enemyFillBar;
    // A fill still running from the last kill would go on writing its own amounts over the new
    // one.
    Tween::KillOf(bar);
    if (duration <= 0)
        bar.SetFillAmount(FillShare());
    else
        UiTween::Fill(bar, FillShare(), duration);
}

REGISTER_COMPONENT(BattleWavesUIV2);

} // namespace ostrabay
