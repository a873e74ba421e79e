// The battle HUD's sounds: the interface's clicks and the battle's own warnings, each silent without its player.
#pragma once

#include "data/audio/BattleSoundConfig.h"

#include <string>

namespace ostrabay {

namespace HudSound {

void PlayBattle(const std::string& (BattleSoundConfig::*clip)() const);
void PlayClick();

} // namespace HudSound
} // namespace ostrabay
