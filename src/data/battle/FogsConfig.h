// The fog templates of the islands, at the numeric value of their FogID.
#pragma once

#include "data/ids/WeatherID.h"
#include "engine/core/Fields.h"
#include "engine/scene/TemplateKey.h"

#include <vector>

namespace ostrabay {

struct FogsConfig {
    std::vector<TemplateKey> _templates;

    // None past the end of the list.
    TemplateKey GetFogTemplate(FogID fogID) const;

    FIELDS(FogsConfig, _templates)
};

} // namespace ostrabay
