// The scrolling wave strip: a row of wave markers that slides one slot to the left at each new wave, with a notice of
// the next boss beyond the markers in view. Its host hands it the battle's wave plan and tells it of each wave.
#pragma once

#include "data/levels/WavesConfigV2.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ostrabay {

class BattleWaveUI;
class Image;
class Label;
class Node;
class Sprite;

class BattleWavesUI : public Component {
public:
    // Seconds of real time in which the markers slide to their next slots.
    static constexpr float SlideSeconds = 0.5f;
    // The boss notice looks this many waves ahead of the current one, and further.
    static constexpr int BossLookAhead = 2;

    // Before the first wave: the first wave waits in slot 3, the second in slot 4, the rest hidden.
    void OnShow(WavesConfigV2 storyWaves);
    // `currentWave` is 0-based; the same wave twice changes nothing.
    void OnNextWave(int currentWave);

    const std::vector<Vec2>& WaveUIAnchors() const { return _waveUIAnchors; }
    const WavesConfigV2& StoryWaves() const { return _storyWaves; }
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    // The portrait of a raider kind, or an empty sprite.
    Sprite CommanderPortrait(AttackerID attackerID) const;

private:
    void RefreshNextBoss();

    std::vector<Ref<BattleWaveUI>> _waveUIs;
    Ref<Node> _waveBoss;
    Ref<Image> _waveBossIcon;
    Ref<Label> _waveBossTxt;
    // The atlas of the raiders' portraits, each named after its kind.
    std::string _commanderAtlas = "AtlasCommander";
    // The slots, from left to right, in canvas units.
    std::vector<Vec2> _waveUIAnchors{{-190, 0}, {-100, 0}, {0, 0}, {110, 0}, {200, 0}};

    WavesConfigV2 _storyWaves;
    std::vector<Ref<BattleWaveUI>> _orderedWaveUIs;
    int _currentWaveIndex = -1;

    FIELDS(BattleWavesUI, _waveUIs, _waveBoss, _waveBossIcon, _waveBossTxt, _commanderAtlas, _waveUIAnchors)
};

} // namespace ostrabay
