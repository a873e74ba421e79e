// The battle HUD's formatted texts: the level caption, the clock, the wave caption and the unlock toast.
#pragma once

#include <string>

namespace ostrabay {

class BattleInfo;

namespace HudTexts {

// "Map 1 - 4/12", "Tower 7": the battle's place in its mode; empty for the onboarding battle, whose caption is
// authored. `chapterLevels` is the number of levels of a campaign battle's chapter.
std::string LevelCaption(const BattleInfo& info, int chapterLevels);
// Whole seconds as minutes and seconds, "01:15"; anything below a second, or not a number, reads 00:00.
std::string Clock(float seconds);
// "Wave 2/4" for the 0-based wave index.
std::string WaveCaption(int iWave, int waveCount);
// The toast of a control that opens with the easy campaign level `thLevel` of chapter 1.
void ShowUnlockToast(int thLevel);

} // namespace HudTexts
} // namespace ostrabay
