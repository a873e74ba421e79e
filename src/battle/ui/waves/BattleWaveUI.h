// One marker of the scrolling wave strip: the wave's number under a flag (passed), a sword (to come) or the portrait
// of its boss, sliding between the strip's slots.
#pragma once

#include "data/ids/AttackerID.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace ostrabay {

class BattleWavesUI;
class CanvasGroup;
class Image;
class Label;
class WaveConfigV2;

class BattleWaveUI : public Component {
public:
    // The scale and alpha of a marker in each slot: the centre one is the current wave.
    static constexpr float CentreScale = 1;
    static constexpr float SideScale = 0.75f;
    static constexpr float CentreAlpha = 1;
    static constexpr float NeighbourAlpha = 0.75f;

    void Setup(BattleWavesUI& battleWavesUI);
    // Shows that wave in that slot, moving there over `duration` seconds of real time; a slot or wave that does not
    // exist hides the marker.
    void ChangeTo(int storyWaveIndex, int uiWaveIndex, float duration);

    // The first boss that the wave's boats bring, if any.
    static std::optional<AttackerID> GetBossInThisWave(const WaveConfigV2& wave);

    int StoryWaveIndex() const { return _storyWaveIndex; }
    int UIWaveIndex() const { return _uiWaveIndex; }

private:
    void TweenTo(Vec2 position, float scale, float alpha, float duration);
    static float AlphaOfSlot(int uiWaveIndex);

    Ref<Label> _waveTxt;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _icon;
    Ref<Image> _arrowIcon;
    Sprite _flagSprite;
    Sprite _swordSprite;

    Ref<BattleWavesUI> _battleWavesUI;
    int _storyWaveIndex = 0;
    int _uiWaveIndex = 0;
    Tween _move, _scale, _fade;

    FIELDS(BattleWaveUI, _waveTxt, _canvasGroup, _icon, _arrowIcon, _flagSprite, _swordSprite)
};

} // namespace ostrabay
