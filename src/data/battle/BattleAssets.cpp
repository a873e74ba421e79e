/*
 * Registers three battle configs, each under the name of its own type; their definitions are in
 * the included headers.
 */
#include "data/battle/IslandsOutsideConfig.h"
#include "data/battle/MaterialsConfig.h"
#include "data/battle/TemplateHolder.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(MaterialsConfig, "MaterialsConfig");
REGISTER_CONFIG(TemplateHolder, "TemplateHolder");
REGISTER_CONFIG(IslandsOutsideConfig, "IslandsOutsideConfig");

} // namespace ostrabay
