#pragma once

#include "engine/render/Material.h"

namespace ostrabay {

// The looks that battle objects start from. Each reader copies the one it needs, so these stay as authored.
struct MaterialsConfig {
    Material _troopColorSurface;
    Material _troopSelected{Color::White, Color::White, 0.22f, 0.55f}; // The selected team: brighter, its own colour.
    Material _houseTapable;                                            // A house that can be tapped.
    Material _waterWave;
    Material _gatherArea;
    Material _boatWaveBody;
    Material _boatWaveTail;
    Material _boatWaveSide;
    Material _uiGrayscale; // An inactive coin marker.

    const Material& TroopColorSurface() const { return _troopColorSurface; }
    const Material& TroopSelected() const { return _troopSelected; }
    const Material& HouseTapable() const { return _houseTapable; }
    const Material& WaterWave() const { return _waterWave; }
    const Material& GatherArea() const { return _gatherArea; }
    const Material& BoatWaveBody() const { return _boatWaveBody; }
    const Material& BoatWaveTail() const { return _boatWaveTail; }
    const Material& BoatWaveSide() const { return _boatWaveSide; }
    const Material& UiGrayscale() const { return _uiGrayscale; }

    FIELDS(MaterialsConfig, _troopColorSurface, _troopSelected, _houseTapable, _waterWave, _gatherArea, _boatWaveBody,
           _boatWaveTail, _boatWaveSide, _uiGrayscale)
};

} // namespace ostrabay
