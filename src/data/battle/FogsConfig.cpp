/*
 * Uses the numeric value of a FogID as an index into the template list, with a default key as the
 * fallback.
 */
#include "data/battle/FogsConfig.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(FogsConfig, "Fogs");

TemplateKey FogsConfig::GetFogTemplate(FogID fogID) const {
    const TemplateKey* found = Lookup::At(_templates, static_cast<int>(fogID));
    return found ? *found : TemplateKey();
}

} // namespace ostrabay
