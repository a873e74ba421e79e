// What the testers' cheat panel does. Every operation asks for the debug right where it acts (a run started with
// `--debug`, or tester mode switched on by sign-in or a gift code) and, without it, logs the refusal and does nothing;
// a hidden button is not the guard. Numbers typed by a tester arrive as text: one that is empty takes the default,
// one that is not a whole number in range is logged and changes nothing.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/ModeID.h"
#include "data/ids/RarityID.h"
#include "data/ids/RewardID.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay::Cheats {

// Whether this run has the developer tools.
bool IsAllowed();

// A whole number from `least` to `most`; `fallback` for an empty text; nothing (logged under `what`) otherwise.
std::optional<int64_t> ParseNumber(std::string_view text, int64_t fallback, int64_t least, int64_t most,
                                   std::string_view what);

// Each returns whether it acted.
bool GrantCoin(int amount);
bool GrantGem(int amount);
// A commander not yet owned; an owned one would make a second team of it, so it is refused.
bool GrantCommander(CommanderID commander);
// Every unlockable commander not yet owned, one grant each.
bool UnlockAllCommanders();
// `amountText` items of that gear (from 1; empty is 1), each of that rarity.
bool AddGear(const std::string& gearID, RarityID rarity, std::string_view amountText);
// One item of any kind; empty amount is 1, empty id and value 0. A commander must be one of the game's and not yet
// owned; gear has its own cheat.
bool AddReward(RewardID kind, std::string_view amountText, std::string_view idText, std::string_view valueText);
// Gems, coins, sigils, account level 98, the whole campaign, every commander's cards, one of each gear, blueprints of
// every gear class and shards of every rarity and class.
bool UnlockAll();
// The tower with that many levels cleared (empty is 1).
bool ClearTower(std::string_view levelsText);
// Kills the selected team's commander, or one of its soldiers.
bool KillTroop(bool commanderOrTroop);
// One boat of that raider, at that level and crew size, sails at once (empty is 1 of each).
bool SpawnBoat(AttackerID attacker, std::string_view levelText, std::string_view quantityText);
// The commander of the team at that index of the formation set to a level (from 1 to the highest reachable).
bool SetTeamLevel(int teamIndex, std::string_view levelText);
bool ResetAllTeamLevels();
// Deletes the local save and starts again as a new player, at home.
bool CleanData();
// Asks, and on yes empties the player's cloud copy; a later load then finds no copy.
bool CleanSaveCloud();
// The emptying itself: whether the cloud took it. Signed out or offline, nothing is sent.
Task<bool> EmptyCloudCopy();
// Wins levels 0 to `lastLevel` of the chapter (both from 0) at that difficulty, with every star of Easy, and with
// `allStars` also those of Normal and, for Hard, of Hard. A chapter or level outside the campaign changes nothing.
bool UnlockChapter(int chapter, LevelDifficulty difficulty, int lastLevel, bool allStars);
// Every level of the four chapters on every difficulty, with the stars of Easy.
bool UnlockAllCampaign();
// The panel's Add Campaign: the chapter and last level as typed (from 0; empty is 0).
bool AddCampaign(std::string_view chapterText, LevelDifficulty difficulty, std::string_view lastLevelText);
bool AddLevelAccount();
// Moves the game clock and its saved offset on; the shift outlives a restart.
bool AddTime(int64_t seconds);
bool AddTimeText(std::string_view secondsText);
bool NextDayTime();
// Puts the clock 10 s before the end of today, for this run only.
bool EndDayTime();
// Marks the forced and feature tutorials done, stops the runner in hand and gives back all it held, then goes home.
bool SkipTutorial();
bool WinBattle();
// Ten more ad views counted, which may open the ads bundle sale.
bool Add10CountAds();
// The next cloud load and save are no longer held back by their intervals.
bool ResetTimeSaveLoad();

// The quick battle: any campaign level (chapter and level from 1), free and whether or not it is unlocked.
bool QuickBattle(int thChapter, int thLevel, LevelDifficulty difficulty);
// A roguelike floor with the first ten commanders of the formation, in its order.
bool QuickRoguelike();
// The commanders that run takes.
std::vector<CommanderID> QuickRoguelikePool();
// In a roguelike battle, the revive offer; elsewhere the battle ends lost.
bool LoseBattle();

} // namespace ostrabay::Cheats
