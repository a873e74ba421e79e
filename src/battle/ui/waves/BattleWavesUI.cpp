/*
 * Keeps the markers in an order of its own and works out each step from the front one, which
 * carries a story wave and a slot. OnShow must come first, since it fills the ordered list; each
 * later OnNextWave shifts the row by one slot and reuses the marker that has run off the left.
 * Both end by searching the wave plan again for the boss notice.
 */
#include "battle/ui/waves/BattleWavesUI.h"

#include "battle/ui/waves/BattleWaveUI.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace ostrabay {

namespace {

// Before the first wave, the markers wait right of the centre.
constexpr int FirstSlot = 3;

} // namespace

void BattleWavesUI::OnShow(WavesConfigV2 storyWaves) {
    Log::Info("BattleWavesUI OnShow");
    _storyWaves = std::move(storyWaves);
    _orderedWaveUIs = _waveUIs;
    _currentWaveIndex = -1;
    for (const Ref<BattleWaveUI>& item : _orderedWaveUIs)
        item->Setup(*this);
    for (size_t i = 0; i < _orderedWaveUIs.size(); ++i)
        _orderedWaveUIs[i]->ChangeTo(static_cast<int>(i), static_cast<int>(i) + FirstSlot, 0);
    RefreshNextBoss();
}

void BattleWavesUI::OnNextWave(int currentWave) {
    Log::Info("BattleWavesUI OnNextWave {0}", currentWave);
    if (currentWave == _currentWaveIndex || _orderedWaveUIs.empty())
        return;
    _currentWaveIndex = currentWave;
    // The marker that left on the far side comes round to the end of the row.
    if (_orderedWaveUIs.front()->UIWaveIndex() == 0)
        std::rotate(_orderedWaveUIs.begin(), _orderedWaveUIs.begin() + 1, _orderedWaveUIs.end());
    // The front marker anchors the row: from story 1 in slot 1 it goes to slot 0, and the next
    // marker takes story 2 in slot 1. The step is one slot a call whatever the wave number, so
    // waves must be reported in turn.
    const int story = _orderedWaveUIs.front()->StoryWaveIndex();
    const int slot = _orderedWaveUIs.front()->UIWaveIndex();
    for (size_t k = 0; k < _orderedWaveUIs.size(); ++k)
        _orderedWaveUIs[k]->ChangeTo(story + static_cast<int>(k), slot + static_cast<int>(k) - 1, SlideSeconds);
    RefreshNextBoss();
}

void BattleWavesUI::RefreshNextBoss() {
    const std::vector<WaveConfigV2>& waves = _storyWaves.Waves();
    // Before the first wave the search starts at index 1, from -1 + 2. A boss at index 9 of 20
    // reads 10/20.
    for (int wave = std::max(_currentWaveIndex + BossLookAhead, 0); wave < static_cast<int>(waves.size()); ++wave)
        if (const std::optional<AttackerID> boss = BattleWaveUI::GetBossInThisWave(waves[wave])) {
            _waveBoss->SetActive(true);
            _waveBossIcon->SetSprite(CommanderPortrait(*boss));
            _waveBossTxt->SetText(Format("{0}/{1}", wave + 1, waves.size()));
            return;
        }
    _waveBoss->SetActive(false);
}

Sprite BattleWavesUI::CommanderPortrait(AttackerID attackerID) const {
    return Sprite::Find(_commanderAtlas + "/" + EnumName(attackerID));
}

REGISTER_COMPONENT(BattleWavesUI);

} // namespace ostrabay
