/*
 * Keeps a play count for each combination of mode, chapter and difficulty, and builds battle ids
 * from it. `StartMode` raises the count, which changes the id.
 */
#include "state/progress/AnalyticProgress.h"

#include "battle/field/BattleInfo.h"
#include "state/progress/Progress.h"

#include <algorithm>

namespace ostrabay {

std::string AnalyticBattleMode::GetBattleId() const {
    // Mode 2, chapter 3, difficulty 1 and play 5 give 20031005. The casts keep the products in 64
    // bits.
    const std::int64_t id = static_cast<std::int64_t>(mode) * 10000000 + static_cast<std::int64_t>(chapterId) * 10000 +
                            static_cast<std::int64_t>(difficulty) * 1000 + countPlay;
    return std::to_string(id);
}

void AnalyticBattleMode::StartMode() {
    ++countPlay;
    Progress::OnDataChanged();
}

AnalyticBattleMode& AnalyticProgress::GetBattleMode(ModeID modeID, LevelDifficulty difficulty, int chapterId) {
    // Mode 2, chapter 3 and difficulty 1 give 2003001. The map is saved under these keys, so
    // another formula would miss existing records.
    const int key = static_cast<int>(difficulty) + static_cast<int>(modeID) * 1000000 + chapterId * 1000;
    if (AnalyticBattleMode* found = analyticBattleModeDic.Find(key))
        return *found;
    return analyticBattleModeDic.try_emplace(key, modeID, chapterId, difficulty).first->second;
}

AnalyticBattleMode& AnalyticProgress::GetBattleMode(const BattleInfo& battleInfo) {
    const int chapter = battleInfo.IsStory() ? battleInfo.thChapter() - 1 : battleInfo.thChapter();
    return GetBattleMode(battleInfo.Mode(), battleInfo.Difficulty(), std::max(0, chapter));
}

} // namespace ostrabay
