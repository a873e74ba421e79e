// What the battle's win and lose windows do at the end of a tower or dungeon battle: record it, pay it, and offer the
// next level or the same one again. Each reads the live hub at the call.
#pragma once

#include "data/items/BaseItem.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class BattleInfo;
struct FestivalWin;

namespace ModeEndings {

// Loads another battle straight from the one that ended.
using LoadBattle = std::function<void(const BattleInfo&)>;

struct NextOffer {
    bool ads = false;     // Entered by a video: no key is left.
    bool canPlay = false; // A key, or a video, is there to pay for it.
    std::string entries;  // "Entries: 1/2", of the keys or the videos; empty for the tower.
};

// Moves the ladder on, uses the entry up and grants the level's reward; the rewards.
std::vector<BaseItem> RecordWin(const BattleInfo& battle);
void RecordLoss(const BattleInfo& battle);
// "Tower 7", "Gold Vault 3": the level's place in its mode.
std::string Caption(const BattleInfo& battle);
// How the level after `battle` may be entered.
NextOffer Next(const BattleInfo& battle);
// Enters the level after `battle` (`next`), by a key or a watched video for a dungeon, or, after a lost dungeon
// battle, the same level again at no cost.
void Play(const BattleInfo& battle, bool next, LoadBattle load);

// What each open festival pays for a won campaign battle, granted; the items.
std::vector<BaseItem> FestivalDrops(const FestivalWin& win);

} // namespace ModeEndings
} // namespace ostrabay
