// The scenes and models that the game loads by name: the home and empty scenes, boats and weather (the troops' are
// in TroopsAssetConfig).
#pragma once

#include "data/ids/WeatherID.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace ostrabay {

struct AssetHolder {
    std::string homeScene;
    std::string emptyScene;              // Loaded between two battle scenes.
    std::vector<std::string> boatsAR;    // By BoatID.
    std::vector<std::string> weatherARs; // In the declared order of WeatherID, None first.

    const std::string& HomeScene() const { return homeScene; }
    const std::string& EmptyScene() const { return emptyScene; }
    const std::vector<std::string>& BoatARs() const { return boatsAR; }
    // Empty past the end of the list.
    std::string GetWeather(WeatherID weatherID) const;

    FIELDS(AssetHolder, homeScene, emptyScene, boatsAR, weatherARs)
};

} // namespace ostrabay
