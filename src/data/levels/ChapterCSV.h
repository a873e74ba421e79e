// The boats of a campaign chapter, or of the onboarding battle: one row a boat, keyed by level, difficulty and wave.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/ModeID.h"
#include "data/levels/WavesConfigV2.h"
#include "foundation/csv/BaseCSV.h"

#include <optional>
#include <vector>

namespace ostrabay {

struct ChapterRowCSV : BaseRowCSV {
    int Level = 0; // From 1.
    LevelDifficulty Difficulty = LevelDifficulty::Easy;
    float AllowPlayTime = 0;     // Seconds for the time star; the level's first row decides.
    int Wave = 0;                // From 1.
    float Delay = 0;             // Scaled seconds after the wave's previous boat, or its start.
    float WaitOtherTeamTime = 0; // Above 0: seconds the landed raiders wait, from the moment all are ashore.
    int BoatPath = 0;            // A lane of the island, from 0.
    float BoatSpeed = 0;
    AttackerID attackerID{};
    int AttackerLevel = 0;
    int Quantity = 0;

    FIELDS(ChapterRowCSV, Level, Difficulty, AllowPlayTime, Wave, Delay, WaitOtherTeamTime, BoatPath, BoatSpeed,
           attackerID, AttackerLevel, Quantity)
    static constexpr CsvColumn CsvColumns[] = {{"AllowPlayTime", "Allow Play Time"},
                                               {"Delay", "Delay Time"},
                                               {"WaitOtherTeamTime", "Wait Other Team Time"},
                                               {"BoatPath", "Boat Path"},
                                               {"BoatSpeed", "Boat Speed"},
                                               {"attackerID", "Attacker ID"},
                                               {"AttackerLevel", "Attacker Level"}};
};

class ChapterCSV : public BaseCSV<ChapterRowCSV> {
public:
    // Waves 1 to the highest used, boats in file order; a level without rows is logged and has no waves. None,
    // logged, when the island has no lanes.
    std::optional<WavesConfigV2> GetWavesConfig(int thLevel, LevelDifficulty difficulty,
                                                const std::vector<BoatPathConfig>& paths) const;
    // 0, logged, for a level without rows.
    float GetAllowPlayTime(int thLevel, LevelDifficulty difficulty) const;
    std::vector<const ChapterRowCSV*> GetLevelRows(int thLevel, LevelDifficulty difficulty) const;
    // The boats at the top of the table that leave 0.1 s apart.
    int OnboardGetNumberBoatAtFirst() const;
};

} // namespace ostrabay
