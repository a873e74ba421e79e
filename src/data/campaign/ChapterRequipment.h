#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Fields.h"

namespace ostrabay {

// A campaign position that the player must reach. Chapter and level count from 0.
struct ChapterRequipment {
    int chapter = 0;
    int level = 0;
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;

    // Whether that position is this one or a later one. Positions go by chapter, then difficulty, then level.
    bool IsUnlock(int atChapter, int atLevel, LevelDifficulty atDifficulty) const;
    bool IsUnlockSame(int atChapter, int atLevel, LevelDifficulty atDifficulty) const;

    FIELDS(ChapterRequipment, chapter, level, levelDifficulty)
};

} // namespace ostrabay
