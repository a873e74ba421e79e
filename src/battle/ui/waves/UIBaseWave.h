// Wave markers set from a list of wave indices: a plain marker with the wave's number, and the boss marker that counts
// the waves up to its boss.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Image;
class Label;
class Node;
class RectTransform;

class UIBaseWave : public Component {
public:
    // Shows `waves[index]`; `currentWave` and `maxWave` are the battle's current wave (0-based) and its wave count.
    virtual void SetData(int index, const std::vector<int>& waves, int currentWave, int maxWave);

protected:
    // The current wave's marker is drawn larger, in canvas units.
    void SizeFor(RectTransform& rect, bool isCurrent) const;

    float _currentSize = 90;
    float _otherSize = 60;

    FIELDS(UIBaseWave, _currentSize, _otherSize)
};

class UIWaveItem : public UIBaseWave {
public:
    void SetData(int index, const std::vector<int>& waves, int currentWave, int maxWave) override;

private:
    Ref<Image> icon;
    Ref<Label> textWave;
    Ref<Node> goPrev;
    std::vector<Sprite> sprites; // A passed wave, then the current or an upcoming one.
    Ref<RectTransform> rectWaves;

    FIELDS(UIWaveItem, icon, textWave, goPrev, sprites, rectWaves)
};

class UIWaveBoss : public UIBaseWave {
public:
    // Reads the wave before `index` too: its host passes an index of at least 1.
    void SetData(int index, const std::vector<int>& waves, int currentWave, int maxWave) override;

private:
    Ref<Label> textWave;
    Ref<Node> goPrev;
    Ref<Node> goWaves;
    Ref<RectTransform> rectWaves;

    FIELDS(UIWaveBoss, textWave, goPrev, goWaves, rectWaves)
};

} // namespace ostrabay
