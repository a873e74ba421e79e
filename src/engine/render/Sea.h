// A square of sea at its node's height: deep blue far out, turquoise over the shallows, and foam that runs up the
// shore. How deep the water is comes from what is drawn below it, so any island gets its shore without further work.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Sea : public Component {
public:
    static std::vector<Sea*> all();

    // Metres along x and z, centred on the node.
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    const Color& deepColor() const { return _deepColor; }
    const Color& shallowColor() const { return _shallowColor; }
    const Color& foamColor() const { return _foamColor; }
    void SetColors(const Color& deep, const Color& shallow, const Color& foam);
    // Metres of water over which the shallows turn deep.
    float shallowDepth() const { return _shallowDepth; }
    // Metres of water near the shore in which foam runs.
    float foamDepth() const { return _foamDepth; }
    void SetFoamDepth(float metres) { _foamDepth = metres; }
    // Metres that the swell rises and falls.
    float waveHeight() const { return _waveHeight; }
    // Metres between the corners of the swell's facets.
    float cellSize() const { return _cellSize; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _size{120, 120};
    Color _deepColor = Color::Rgb(0x17608f);
    Color _shallowColor = Color::Rgb(0x3fd4c8);
    Color _foamColor = Color::Rgb(0xf4fbff);
    float _shallowDepth = 2.5f;
    float _foamDepth = 0.6f;
    float _waveHeight = 0.12f;
    float _cellSize = 2.5f;

    FIELDS(Sea, _size, _deepColor, _shallowColor, _foamColor, _shallowDepth, _foamDepth, _waveHeight, _cellSize)
};

} // namespace ostrabay
