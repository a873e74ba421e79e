/*
 * Builds the HUD's strings from translated terms and numbers, and shows the unlock toast through
 * the shared UI services.
 */
#include "battle/hud/HudTexts.h"

#include "battle/field/BattleInfo.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "ui/UIServices.h"

#include <cmath>

namespace ostrabay {

namespace {

// A mode's name followed by the number; a name that places the number itself ("Floor {0}") is given it.
std::string NameAndNumber(std::string_view key, int number) {
    const std::string name = TermHelper::Translate(key);
    if (name.find("{0}") != std::string::npos)
        return Format(name, number);
    return Format("{0} {1}", name, number);
}

} // namespace

std::string HudTexts::LevelCaption(const BattleInfo& info, int chapterLevels) {
    switch (info.Mode()) {
    case ModeID::Story:
        return Format("{0} {1} - {2}/{3}", TermHelper::Translate("ui/map"), info.thChapter(), info.thLevel(),
                      chapterLevels);
    // These modes pass through NameAndNumber, so a translation may either place the number itself
    // or have it appended.
    case ModeID::Tower: return NameAndNumber("noti/tower", info.thLevel());
    case ModeID::Dungeon: return NameAndNumber("ui/dungeon", info.thLevel());
    case ModeID::Roguelike: return NameAndNumber("ui/floor", info.thLevel());
    default: return {};
    }
}

std::string HudTexts::Clock(float seconds) {
    // The test comes before the cast because converting infinity or a value that is not a number
    // to int is undefined. The cast drops the fraction, so 75.9 becomes 75 and reads 01:15.
    const int whole = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds) : 0;
    // Minutes are not carried into hours: 3725 seconds give 62 minutes and 5 seconds.
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

std::string HudTexts::WaveCaption(int iWave, int waveCount) {
    return Format("{0} {1}/{2}", TermHelper::Translate("ui/round"), iWave + 1, waveCount);
}

void HudTexts::ShowUnlockToast(int thLevel) {
    // The leading 1 is the chapter, fixed here; only the level varies.
    Shared<UIServices>().ShowNotification(TermHelper::Translate(
        "ui/unlock_at_chapter", {1, thLevel, TermHelper::LevelDifficulty(LevelDifficulty::Easy)}));
}

} // namespace ostrabay
