/*
 * Fills wave markers from a list of wave indices, which hosts pass together with the battle's
 * current wave and wave count. The base class holds the two sizes and a SetData that does nothing;
 * the plain and boss markers override it, check their index before touching a widget, and share
 * SizeFor to enlarge the current wave.
 */
#include "battle/ui/waves/UIBaseWave.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

namespace {

// The last waves before the boss show the way to it rather than a count of waves.
constexpr int WavesBeforeBoss = 2;

bool InRange(int index, const std::vector<int>& waves) {
    return index >= 0 && index < static_cast<int>(waves.size());
}

} // namespace

void UIBaseWave::SetData(int /*index*/, const std::vector<int>& /*waves*/, int /*currentWave*/, int /*maxWave*/) {}

void UIBaseWave::SizeFor(RectTransform& rect, bool isCurrent) const {
    const float size = isCurrent ? _currentSize : _otherSize;
    rect.SetSizeDelta(Vec2(size, size));
}

void UIWaveItem::SetData(int index, const std::vector<int>& waves, int currentWave, int /*maxWave*/) {
    if (!InRange(index, waves)) {
        Log::Error("UIWaveItem SetData: no wave at {0} of {1}", index, waves.size());
        return;
    }
    const int wave = waves[index];
    const size_t look = wave < currentWave ? 0 : 1;
    // With too few sprites set, the icon keeps the one it has.
    if (look < sprites.size())
        icon->SetSprite(sprites[look]);
    textWave->SetText(Format("{0}", wave + 1));
    goPrev->SetActive(wave > 0);
    SizeFor(*rectWaves, wave == currentWave);
}

void UIWaveBoss::SetData(int index, const std::vector<int>& waves, int currentWave, int maxWave) {
    if (!InRange(index, waves) || !InRange(index - 1, waves)) {
        Log::Error("UIWaveBoss SetData: needs a wave at {0} and one before it, of {1}", index, waves.size());
        return;
    }
    const int wave = waves[index];
    const int previous = waves[index - 1];
    // The label counts the battle's progress, not this marker's wave: current index 4 of 20 reads
    // 5/20.
    textWave->SetText(Format("{0}/{1}", currentWave + 1, maxWave));
    // Exactly one of the two nodes is on. With 20 waves the switch falls at index 18: a previous
    // wave of 17 shows goWaves, 18 shows goPrev.
    goPrev->SetActive(previous >= maxWave - WavesBeforeBoss);
    goWaves->SetActive(previous < maxWave - WavesBeforeBoss);
    SizeFor(*rectWaves, wave == currentWave);
}

REGISTER_COMPONENT(UIBaseWave);
REGISTER_COMPONENT(UIWaveItem);
REGISTER_COMPONENT(UIWaveBoss);

} // namespace ostrabay
