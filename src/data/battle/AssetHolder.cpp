/*
 * Registers the "Assets" config and finds a weather's model by its position in the list.
 */
#include "data/battle/AssetHolder.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(AssetHolder, "Assets");

std::string AssetHolder::GetWeather(WeatherID weatherID) const {
    // None takes index 0, so the list needs an entry for it, or each weather gets its neighbour's
    // model.
    const std::string* found = Lookup::At(weatherARs, EnumIndex(weatherID));
    return found ? *found : std::string();
}

} // namespace ostrabay
