// The campaign model: the chapters and levels against the saved results, which levels may be played, where the
// player has got to and which chapter and level the screens point at.
#pragma once

#include "data/ids/ModeID.h"
#include "data/items/BaseItem.h"
#include "home/campaign/CampaignChapterController.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ostrabay {

class GameConfig;
class MapProgress;
struct CampaignConfig;

class CampaignController {
public:
    // The record is the live save's, read afresh at each use.
    explicit CampaignController(const GameConfig& config);

    // "Easy", "Normal" or "Hard" in the player's language.
    static std::string DifficultyName(LevelDifficulty difficulty);

    void Init();

    // The furthest point won: `LevelMax` is -1 until the first level has been won. The difficulty is the highest won
    // on the furthest level of the furthest chapter.
    int ChapterIdMax = 0;
    LevelDifficulty ChapterDifficultyMax = LevelDifficulty::Easy;
    int LevelMax = -1;
    // What one campaign battle costs.
    BaseItem SpentEnergy;

    MapProgress& UserData() const;
    const CampaignConfig& Config() const;
    // Part of the save, saved with the next change.
    int ChapterSelect() const;
    void SetChapterSelect(int chapterId);
    LevelDifficulty ChapterDifficulty() const;
    void SetChapterDifficulty(LevelDifficulty difficulty);

    // Null outside the campaign.
    CampaignChapterController* GetChapter(int chapterId);
    CampaignChapterController* GetChapter() { return GetChapter(ChapterSelect()); }
    // Both wrap around.
    void OnPrevChapterSelect();
    void OnNextChapterSelect();

    void CheckLevelMax();
    // Also saves.
    void UpdateLevelMax();

    bool CanPlay(int chapterId, LevelDifficulty difficulty, int level);

    // (chapter, difficulty, level); level -1 when nothing is won.
    std::tuple<int, LevelDifficulty, int> GetMaxLevelPassed();
    // The same of any player's campaign, with this game's chapters.
    std::tuple<int, LevelDifficulty, int> GetMaxLevelPassed(MapProgress& map);
    std::pair<LevelDifficulty, int> GetMaxLevelPassed(int chapterId);
    // -1 when no level is won at that difficulty or harder.
    int GetMaxLevelPassed(int chapterId, LevelDifficulty difficulty);
    // The level to pre-select in that chapter.
    std::pair<LevelDifficulty, int> GetMaxLevelPassedNew(int chapterId);
    std::tuple<int, LevelDifficulty, int> GetChapterMaxInMainMenu();
    std::tuple<int, LevelDifficulty, int> GetChapterMaxInMainMenu(MapProgress& map);
    // The chapter the main menu opens on.
    int GetChapterMax();
    // The level to win before this one; (0, Easy, -1) for the very first.
    std::tuple<int, LevelDifficulty, int> GetPrevLevel(int chapterId, LevelDifficulty difficulty, int level);
    // "won/count" of the selected chapter.
    std::string GetChapterLevel(LevelDifficulty difficulty);

    // Whether any chapter has a chest to claim at that difficulty.
    bool CanShowNotiMapChest(LevelDifficulty difficulty);

    // Chapter and level from 1, as the battle counts them.
    void StartBattle(int thChapter, int thLevel, LevelDifficulty difficulty);
    void WinBattle(int thChapter, int thLevel, LevelDifficulty difficulty);
    // After the first win of a level: the features that it opens are queued for their popups, and the account
    // weighs the store-rating request. `RecordWin` calls it; its own save follows.
    static void OnFirstWin(const CampaignLevelController& level);

    // What a won battle gave, granted and saved, for the win screen to show.
    struct Win {
        bool firstWin = false;
        // Won, every house standing, within the time.
        std::array<bool, 3> stars{};
        // The level's rewards, then the star chests that this win claimed.
        std::vector<BaseItem> rewards;
        // One card item for each team that played, `cardsPerTeam` cards each.
        std::vector<BaseItem> commanderCards;
        int cardsPerTeam = 0;
    };
    // Records a won battle of `level`: the first win, the stars (never taken away), the star chests, the rewards and
    // the played commanders' cards granted, the level's count, the furthest point and the chapter to reopen; saves.
    Win RecordWin(CampaignLevelController& level, bool allHousesSurvived, bool completeOnTime);
    // The video after a win pays each reward once more, but gear and the seasonal currencies, and doubles its shown
    // amount; saves.
    static void DoubleRewardsByAds(std::vector<BaseItem>& rewards);
    // The battle after `level`, its energy spent; none at the campaign's very end or when the energy is lacking, which
    // the player is told.
    struct NextBattle {
        int thChapter = 0;
        int thLevel = 0;
        LevelDifficulty difficulty = LevelDifficulty::Easy;
    };
    std::optional<NextBattle> SpendForNextLevel(const CampaignLevelController& level);

    // The chapter of the last campaign battle, -1 for none; it steers where the screens reopen.
    int chapterPlayed = -1;
    LevelDifficulty chapterDifficultyPlayed = LevelDifficulty::Easy;

    // Won at that difficulty or a harder one; false outside the campaign.
    bool IsIslandPassed(int chapterId, int level, LevelDifficulty atLeast);

private:
    void ForgetPlayed();
    int MaxLevelOf(int chapterId);

    const GameConfig* _config;
    std::map<int, CampaignChapterController> _chapter;
};

} // namespace ostrabay
