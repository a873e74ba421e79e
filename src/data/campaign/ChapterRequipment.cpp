/*
 * Tests a campaign position against a required one.
 */
#include "data/campaign/ChapterRequipment.h"

#include <tuple>

namespace ostrabay {

bool ChapterRequipment::IsUnlock(int atChapter, int atLevel, LevelDifficulty atDifficulty) const {
    // Tuples compare left to right, so chapter 1, level 9 is already met at chapter 2, level 0.
    return std::tie(chapter, levelDifficulty, level) <= std::tie(atChapter, atDifficulty, atLevel);
}

bool ChapterRequipment::IsUnlockSame(int atChapter, int atLevel, LevelDifficulty atDifficulty) const {
    return chapter == atChapter && level == atLevel && levelDifficulty == atDifficulty;
}

} // namespace ostrabay
