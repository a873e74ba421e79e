#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A language of the game's texts.
ENUM(LanguageID, English = 0, Vietnamese = 1, French = 2, Chinese = 3, German = 4, Spanish = 5, Russian = 6,
     Portuguese = 7, Italian = 8, Malay = 9, Thai = 10, Japanese = 11, Korean = 12, Hindi = 13, Taiwan = 14,
     Dutch = 15);

} // namespace ostrabay
