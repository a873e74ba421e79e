/*
 * Turns a flat table of boat rows into the wave plan or the time limit of one level. Level and
 * difficulty together select the rows, PlanBuilder groups them by wave, and the wave constructors
 * copy what they need from rows and lanes.
 */
#include "data/levels/ChapterCSV.h"

#include "data/levels/PlanBuilder.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

std::vector<const ChapterRowCSV*> ChapterCSV::GetLevelRows(int thLevel, LevelDifficulty difficulty) const {
    std::vector<const ChapterRowCSV*> rows;
    for (const ChapterRowCSV& row : _rows)
        if (row.Level == thLevel && row.Difficulty == difficulty)
            rows.push_back(&row);
    // These point into _rows, so they hold only until the table is changed or loaded again.
    return rows;
}

std::optional<WavesConfigV2> ChapterCSV::GetWavesConfig(int thLevel, LevelDifficulty difficulty,
                                                        const std::vector<BoatPathConfig>& paths) const {
    // Checking once here gives one message and no plan, instead of every boat falling back to a
    // default lane.
    if (paths.empty()) {
        Log::Error("Setup fail! Check boatPaths in island config!");
        return std::nullopt;
    }
    const std::vector<const ChapterRowCSV*> rows = GetLevelRows(thLevel, difficulty);
    if (rows.empty())
        Log::Error("Not found level {0}, difficulty {1} in CSV file!", thLevel, difficulty);
    std::vector<WaveConfigV2> waves;
    for (const auto& wave : PlanBuilder::ByWave(rows))
        waves.emplace_back(wave, paths);
    return WavesConfigV2(std::move(waves));
}

float ChapterCSV::GetAllowPlayTime(int thLevel, LevelDifficulty difficulty) const {
    const auto found = std::ranges::find_if(
        _rows, [&](const ChapterRowCSV& row) { return row.Level == thLevel && row.Difficulty == difficulty; });
    if (found != _rows.end())
        return found->AllowPlayTime;
    Log::Error("GetAllowPlayTime not found! thLevel {0} difficulty {1}", thLevel, difficulty);
    return 0;
}

int ChapterCSV::OnboardGetNumberBoatAtFirst() const {
    constexpr float OpeningDelay = 0.1f;
    // Counts the unbroken run at the top: delays 0.1, 0.1, 2, 0.1 give 2.
    const auto end = std::ranges::find_if(_rows, [](const ChapterRowCSV& row) { return row.Delay != OpeningDelay; });
    return static_cast<int>(end - _rows.begin());
}

} // namespace ostrabay
