/*
 * Puts one wave marker into a slot of the strip. ChangeTo stores the wave and slot, picks number,
 * arrow and icon from the strip's data and works out the target position, scale and alpha, which
 * TweenTo applies at once or over time. Setup has to come first, since a marker without its strip
 * only hides itself.
 */
#include "battle/ui/waves/BattleWaveUI.h"

#include "battle/ui/waves/BattleWavesUI.h"
#include "data/levels/WavesConfigV2.h"
#include "data/troops/Classify.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace ostrabay {

namespace {

constexpr int CentreSlot = 2;

} // namespace

void BattleWaveUI::Setup(BattleWavesUI& battleWavesUI) {
    _battleWavesUI = &battleWavesUI;
}

std::optional<AttackerID> BattleWaveUI::GetBossInThisWave(const WaveConfigV2& wave) {
    for (const WaveBoatConfigV2& boat : wave.Boats())
        if (Classify::NVIsBoss(boat.attackerID()))
            return boat.attackerID();
    return std::nullopt;
}

// Slot 2 is opaque, slots 1 and 3 get 0.75 and the rest 0: a marker further out stays active and
// keeps moving, but is not seen.
float BattleWaveUI::AlphaOfSlot(int uiWaveIndex) {
    switch (uiWaveIndex) {
    case CentreSlot: return CentreAlpha;
    case CentreSlot - 1:
    case CentreSlot + 1: return NeighbourAlpha;
    default: return 0;
    }
}

void BattleWaveUI::ChangeTo(int storyWaveIndex, int uiWaveIndex, float duration) {
    Log::Info("BattleWaveUI ChangeTo storyWaveIndex {0} uiWaveIndex {1} duration {2}", storyWaveIndex, uiWaveIndex,
              duration);
    _storyWaveIndex = storyWaveIndex;
    _uiWaveIndex = uiWaveIndex;
    // Waves count from 0 in the code and from 1 on screen, so index 4 reads 5.
    _waveTxt->SetText(Format("{0}", storyWaveIndex + 1));
    const BattleWavesUI* strip = _battleWavesUI.get();
    if (!strip) {
        node().SetActive(false);
        return;
    }
    const std::vector<Vec2>& anchors = strip->WaveUIAnchors();
    const std::vector<WaveConfigV2>& waves = strip->StoryWaves().Waves();
    const int waveCount = static_cast<int>(waves.size());
    if (uiWaveIndex < 0 || uiWaveIndex >= static_cast<int>(anchors.size()) || storyWaveIndex < 0 ||
        storyWaveIndex >= waveCount) {
        node().SetActive(false);
        return;
    }
    node().SetActive(true);
    // The last wave has none after it to point to.
    _arrowIcon->node().SetActive(storyWaveIndex != waveCount - 1);
    const std::optional<AttackerID> boss = GetBossInThisWave(waves[storyWaveIndex]);
    // A boss goes before the other icons, so its wave keeps the portrait even when passed. The
    // current wave still shows the sword, as only lower indices count as passed.
    if (boss)
        _icon->SetSprite(strip->CommanderPortrait(*boss));
    else
        _icon->SetSprite(storyWaveIndex < strip->CurrentWaveIndex() ? _flagSprite : _swordSprite);

    RectTransform& rect = node().RequireComponent<RectTransform>();
    const Vec2 target = anchors[uiWaveIndex];
    // A marker that comes round again enters from the right.
    if (target.x > rect.anchoredPosition().x) {
        // The range check above has ruled out an empty list, so back() is valid. Starting from
        // alpha 0 hides the jump to the last slot.
        rect.SetAnchoredPosition(anchors.back());
        _canvasGroup->SetAlpha(0);
    }
    TweenTo(target, uiWaveIndex == CentreSlot ? CentreScale : SideScale, AlphaOfSlot(uiWaveIndex), duration);
}

void BattleWaveUI::TweenTo(Vec2 position, float scale, float alpha, float duration) {
    // Earlier tweens must stop first, or they would keep pulling the marker towards its former
    // slot.
    for (const Tween* tween : {&_move, &_scale, &_fade})
        tween->Kill();
    RectTransform& rect = node().RequireComponent<RectTransform>();
    if (duration <= 0) {
        rect.SetAnchoredPosition(position);
        node().SetLocalScale(Vec3(scale, scale, 1));
        _canvasGroup->SetAlpha(alpha);
        return;
    }
    // Unscaled, so that a paused or sped-up battle does not alter the pace of the slide.
    _move = UiTween::Move(rect, position, duration).SetUnscaled();
    _scale = Tween::Scale(node(), Vec3(scale, scale, 1), duration).SetUnscaled();
    _fade = UiTween::Fade(*_canvasGroup, alpha, duration).SetUnscaled();
}

REGISTER_COMPONENT(BattleWaveUI);

} // namespace ostrabay
