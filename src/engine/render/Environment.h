// The light and air of the world: one sun along the node's forward, an ambient light from sky and ground, and fog.
// The last one enabled is the one in use.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Environment : public Component {
public:
    // Null when none is enabled; the drawing then uses the defaults of a new one.
    static Environment* current();

    const Color& sunColor() const { return _sunColor; }
    void SetSunColor(const Color& color) { _sunColor = color; }
    const Color& skyColor() const { return _skyColor; }
    void SetSkyColor(const Color& color) { _skyColor = color; }
    const Color& groundColor() const { return _groundColor; }
    void SetGroundColor(const Color& color) { _groundColor = color; }
    // How dark a shadow is, from 0 to 1.
    float shadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }
    const Color& fogColor() const { return _fogColor; }
    // Metres from the camera where fog begins and where it hides everything; no fog when the end is not beyond the
    // start.
    float fogStart() const { return _fogStart; }
    float fogEnd() const { return _fogEnd; }
    void SetFog(const Color& color, float start, float end);
    // The wind on the ground plane, 1 for a fresh breeze: what makes `sway` move.
    Vec2 wind() const { return _wind; }
    void SetWind(Vec2 wind) { _wind = wind; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _sunColor = Color::Rgb(0xfff0d4);
    Color _skyColor = Color::Rgb(0xaebfe0);
    Color _groundColor = Color::Rgb(0x8a8378);
    float _shadowStrength = 0.55f;
    Color _fogColor = Color::Rgb(0xcfe4ef);
    float _fogStart = 0;
    float _fogEnd = 0;
    Vec2 _wind{0.6f, 0.3f};

    FIELDS(Environment, _sunColor, _skyColor, _groundColor, _shadowStrength, _fogColor, _fogStart, _fogEnd, _wind)
};

} // namespace ostrabay
