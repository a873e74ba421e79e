// The name shown above a tutorial speaker's message.
#pragma once

#include "data/ids/TutorialCharID.h"

#include <string>

namespace ostrabay::TutorialCharIDExts {

// The commanders' names follow the language; the sage and the two raiders keep their own. Throws std::logic_error
// for a value that names no speaker.
std::string GetName(TutorialCharID charID);

} // namespace ostrabay::TutorialCharIDExts
