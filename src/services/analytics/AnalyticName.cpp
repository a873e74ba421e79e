/*
 * Forms analytics texts from a fixed prefix and the enum's name as `EnumName` gives it, so
 * renaming an enumerator also changes what is reported.
 */
#include "services/analytics/AnalyticName.h"

namespace ostrabay {

std::string AnalyticConstant::PlayGameMode(ModeID modeID) {
    return "play_mode_" + EnumName(modeID);
}

std::string AnalyticConstant::PlayGameModeDungeon(DungeonType dungeonType) {
    return "play_mode_dungeon_" + EnumName(dungeonType);
}

std::string AnalyticConstant::CompleteDungeon(DungeonType dungeonType) {
    return "complete_dungeon_" + EnumName(dungeonType);
}

} // namespace ostrabay
