/*
 * Registers the tutorial's config, which has no RuntimeInit step.
 */
#include "data/config/TutorialConfig.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(TutorialConfig, "TutorialConfig");

} // namespace ostrabay
