// What the battle's end, revive and pause windows share: the battle they stand over, and the way home from it.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Task.h"

#include <string>
#include <string_view>

namespace ostrabay {

class BattleInfo;
class CampaignLevelController;
struct BattleWindowsLink;

namespace BattleWindows {

BattleWindowsLink& Link();
// The battle in hand; a default campaign battle when none is linked.
const BattleInfo& Battle();
std::string Term(std::string_view key);
// The campaign level of a campaign battle, at that battle's difficulty; null for any other.
CampaignLevelController* CampaignLevel(const BattleInfo& battle);

// Reports the battle's end to analytics: "1" won, "0" lost, "2" left from the pause window.
void TrackStageEnd(const BattleInfo& battle, bool isWin);
void TrackStageLeft(const BattleInfo& battle);

// Leaves the battle for home, where the page of that mode opens. It takes values only, so that it goes on after the
// scene change has destroyed the window that began it.
Task<> ReturnHome(ModeID mode);

} // namespace BattleWindows
} // namespace ostrabay
