/*
 * Answers which campaign levels may be played and how far the player has got, by comparing the
 * chapters held in _chapter with the island records of the live save. Init builds those chapters
 * and has to run first, because a chapter without a controller counts as having no levels. Around
 * a battle, StartBattle and WinBattle set chapterPlayed and chapterDifficultyPlayed, which
 * GetChapterMax and GetMaxLevelPassedNew prefer to the saved results. RecordWin carries a victory
 * through in a fixed order: records, chests, rewards, furthest point, remembered chapter. Indexes
 * count from 0, except that names starting with th count from 1.
 */
#include "home/campaign/CampaignController.h"

#include "data/Constant.h"
#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "home/account/AccountController.h"
#include "home/popups/UnlockedFeatureWindow.h"
#include "online/cloud/GameLogin.h"
#include "online/server/ServerController.h"
#include "services/analytics/AnalyticName.h"
#include "services/analytics/FirebaseService.h"
#include "shop/controller/ShopController.h"
#include "state/flow/GameManager.h"
#include "state/helpers/GameRandom.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>
#include <cctype>

namespace ostrabay {

namespace {

constexpr int maxCampaign = Constant::maxCampaign;

std::string StorySource() {
    return AnalyticConstant::PlayGameMode(ModeID::Story);
}

// Gear and the seasonal currencies are not doubled by the video.
bool IsDoubledByAds(const BaseItem& item) {
    return item.Type != RewardID::Gear && item.Type != RewardID::Bat && item.Type != RewardID::ChristmasCandy;
}

// Relies on the difficulties being numbered upwards without gaps: Hard gives Normal, Normal gives
// Easy, and the bound of 0 keeps Easy from leaving the enum.
LevelDifficulty Easier(LevelDifficulty difficulty) {
    return static_cast<LevelDifficulty>(std::max(0, static_cast<int>(difficulty) - 1));
}

} // namespace

CampaignController::CampaignController(const GameConfig& config) : _config(&config) {}

// The translation key is built from the enumerator's own name in lower case, so Hard looks up
// ui/hard. Renaming an enumerator changes the key that the translations must hold.
std::string CampaignController::DifficultyName(LevelDifficulty difficulty) {
    std::string name = EnumName(difficulty);
    // tolower is undefined for negative values, so each character passes through unsigned char
    // first.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Shared<Localization>().Translate("ui/" + name);
}

void CampaignController::Init() {
    SpentEnergy = BaseItem(RewardID::Energy, Constant::EnergyCampaign);
    for (int chapterId = 0; chapterId < maxCampaign; ++chapterId) {
        // try_emplace leaves an existing chapter untouched, so a repeated Init neither rebuilds
        // the chapters nor invalidates pointers that GetChapter has handed out.
        auto [at, added] = _chapter.try_emplace(chapterId);
        if (added)
            at->second.Init(chapterId, *_config);
    }
    UpdateLevelMax();
    // With LevelMax 9 and a selected chapter of 10 levels, the selection moves on to the chapter
    // after the furthest one won; the cap keeps it on the last chapter at the end of the campaign.
    // LevelMax has to be fresh here, so UpdateLevelMax runs before this.
    if (const CampaignChapterController* selected = GetChapter();
        selected && selected->MaxLevel() > 0 && selected->MaxLevel() == LevelMax + 1)
        SetChapterSelect(std::min(ChapterIdMax + 1, maxCampaign - 1));
    ForgetPlayed();
}

// Throws when no progress is loaded rather than returning something empty, so whatever reads the
// record or the selection needs a loaded save.
MapProgress& CampaignController::UserData() const {
    ProgressData* data = Progress::data();
    if (!data)
        throw std::logic_error("the campaign needs the progress");
    return data->map();
}
const CampaignConfig& CampaignController::Config() const {
    return _config->Campaign();
}
int CampaignController::ChapterSelect() const {
    return UserData().chapterSelect;
}
// Stored as given, without a range check. An index that has no chapter makes GetChapter return
// null.
void CampaignController::SetChapterSelect(int chapterId) {
    UserData().chapterSelect = chapterId;
}
LevelDifficulty CampaignController::ChapterDifficulty() const {
    return UserData().chapterDifficulty;
}
void CampaignController::SetChapterDifficulty(LevelDifficulty difficulty) {
    UserData().chapterDifficulty = difficulty;
}

CampaignChapterController* CampaignController::GetChapter(int chapterId) {
    const auto at = _chapter.find(chapterId);
    return at == _chapter.end() ? nullptr : &at->second;
}

void CampaignController::OnPrevChapterSelect() {
    // Adding maxCampaign before subtracting keeps the dividend from going negative: from chapter 0
    // a plain -1 % maxCampaign would not give the last chapter in C++.
    SetChapterSelect((ChapterSelect() + maxCampaign - 1) % maxCampaign);
}
void CampaignController::OnNextChapterSelect() {
    SetChapterSelect((ChapterSelect() + 1) % maxCampaign);
}

// A missing chapter counts as 0 levels. Callers that subtract 1 for the last index then get -1,
// which IsIslandPassed answers with false and the downward loops skip.
int CampaignController::MaxLevelOf(int chapterId) {
    const CampaignChapterController* chapter = GetChapter(chapterId);
    return chapter ? chapter->MaxLevel() : 0;
}

// The lower bound on level matters to callers, which pass -1 for the last level of an empty
// chapter. The level is not checked against the chapter's length.
bool CampaignController::IsIslandPassed(int chapterId, int level, LevelDifficulty atLeast) {
    if (level < 0 || chapterId < 0 || chapterId >= maxCampaign)
        return false;
    const IslandProgress& island = UserData().GetCampaignProgress(chapterId).GetIsland(level);
    // The island holds a single highest difficulty, so a win on Hard also satisfies a question
    // about Easy or Normal.
    return island.IsPassed() && island.Difficulty() >= atLeast;
}

// Walks backwards from the last level of the last chapter and stops at the first island that is
// passed, which is the furthest. When nothing is won the three fields keep their former values.
void CampaignController::CheckLevelMax() {
    for (int chapterId = maxCampaign - 1; chapterId >= 0; --chapterId)
        for (int level = MaxLevelOf(chapterId) - 1; level >= 0; --level) {
            const IslandProgress& island = UserData().GetCampaignProgress(chapterId).GetIsland(level);
            if (island.IsPassed()) {
                ChapterIdMax = chapterId;
                ChapterDifficultyMax = island.Difficulty();
                LevelMax = level;
                return;
            }
        }
}

void CampaignController::UpdateLevelMax() {
    CheckLevelMax();
    // Needed because CheckLevelMax does not reset anything: without a win on the very first level,
    // LevelMax goes back to -1 whatever it held before.
    if (!IsIslandPassed(0, 0, LevelDifficulty::Easy))
        LevelMax = -1;
    // Packs both indexes into one number: chapter 2, level 4 becomes 204, and a campaign with
    // nothing won in chapter 0 becomes -1. Set before the analytics call below so that the new
    // value is in place.
    Progress::data()->analytic.campaignCurrent = LevelMax + ChapterIdMax * 100;
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->campaign_current();
    if (GameController* hub = Shortcut::Controller())
        hub->Shop().TriggerBundle(BundleTriggerType::Campaign);
    Progress::OnDataChanged();
}

// Within a chapter the level before must be won at this difficulty or harder. The first level on
// Normal or Hard needs the first and last levels of the same chapter one difficulty lower, and on
// Easy it needs the last level of the chapter before, also on Easy or harder. Only the first level
// of chapter 0 on Easy is open unconditionally.
bool CampaignController::CanPlay(int chapterId, LevelDifficulty difficulty, int level) {
    if (level > 0)
        return IsIslandPassed(chapterId, level - 1, difficulty);
    if (difficulty != LevelDifficulty::Easy)
        return IsIslandPassed(chapterId, 0, Easier(difficulty)) &&
               IsIslandPassed(chapterId, MaxLevelOf(chapterId) - 1, Easier(difficulty));
    if (chapterId == 0)
        return true;
    return IsIslandPassed(chapterId - 1, MaxLevelOf(chapterId - 1) - 1, LevelDifficulty::Easy);
}

int CampaignController::GetMaxLevelPassed(int chapterId, LevelDifficulty difficulty) {
    for (int level = MaxLevelOf(chapterId) - 1; level >= 0; --level)
        if (IsIslandPassed(chapterId, level, difficulty))
            return level;
    return -1;
}

// Harder difficulties count only once the chapter's last level is won. With 10 levels won on Easy
// and the first 3 also on Normal, the Hard search gives -1, the Normal search gives 2, and the
// result is (Normal, 2). An unfinished or empty chapter is reported on Easy, with -1 if nothing is
// won.
std::pair<LevelDifficulty, int> CampaignController::GetMaxLevelPassed(int chapterId) {
    const int last = MaxLevelOf(chapterId) - 1;
    if (IsIslandPassed(chapterId, last, LevelDifficulty::Easy)) {
        if (IsIslandPassed(chapterId, last, LevelDifficulty::Hard))
            return {LevelDifficulty::Hard, last};
        if (const int level = GetMaxLevelPassed(chapterId, LevelDifficulty::Hard); level >= 0)
            return {LevelDifficulty::Hard, level};
        if (const int level = GetMaxLevelPassed(chapterId, LevelDifficulty::Normal); level >= 0)
            return {LevelDifficulty::Normal, level};
    }
    return {LevelDifficulty::Easy, GetMaxLevelPassed(chapterId, LevelDifficulty::Easy)};
}

// Turns the furthest win into the next level to offer. (Normal, 2) of 10 levels becomes (Normal,
// 3), and (Easy, 9) becomes (Normal, 0). If the last battle was in this chapter, its difficulty is
// kept instead of the one the records suggest.
std::pair<LevelDifficulty, int> CampaignController::GetMaxLevelPassedNew(int chapterId) {
    if (MaxLevelOf(chapterId) == 0)
        return {LevelDifficulty::Easy, 0};
    const bool remembered = chapterPlayed != -1 && chapterPlayed == chapterId;
    LevelDifficulty difficulty;
    int level;
    if (remembered) {
        difficulty = chapterDifficultyPlayed;
        level = GetMaxLevelPassed(chapterId, difficulty);
        // Nothing won at that difficulty yet (its first battle lost): its first level, the one that can be played.
        if (level < 0)
            return {difficulty, 0};
    } else {
        std::tie(difficulty, level) = GetMaxLevelPassed(chapterId);
    }
    if (level < MaxLevelOf(chapterId) - 1)
        return {difficulty, level + 1};
    // A finished chapter stays on its last level when the player was just playing this difficulty,
    // or on Hard, which has no successor for the increment below.
    if (remembered || difficulty == LevelDifficulty::Hard)
        return {difficulty, level};
    return {static_cast<LevelDifficulty>(static_cast<int>(difficulty) + 1), 0};
}

std::tuple<int, LevelDifficulty, int> CampaignController::GetMaxLevelPassed() {
    return GetMaxLevelPassed(UserData());
}

// Reads the wins from the map passed in but the chapter lengths from this controller, so Init must
// have run even when the map belongs to someone else.
std::tuple<int, LevelDifficulty, int> CampaignController::GetMaxLevelPassed(MapProgress& map) {
    for (int chapterId = maxCampaign - 1; chapterId >= 0; --chapterId)
        for (int level = MaxLevelOf(chapterId) - 1; level >= 0; --level) {
            const IslandProgress& island = map.GetCampaignProgress(chapterId).GetIsland(level);
            if (island.IsPassed())
                return {chapterId, island.Difficulty(), level};
        }
    return {0, LevelDifficulty::Easy, -1};
}

std::tuple<int, LevelDifficulty, int> CampaignController::GetChapterMaxInMainMenu() {
    return GetChapterMaxInMainMenu(UserData());
}

// An unfinished furthest chapter is returned as it is. Once its last level is won the chapter
// moves up by one on Easy: finishing chapter 2 gives chapter 3, and the last chapter stays.
std::tuple<int, LevelDifficulty, int> CampaignController::GetChapterMaxInMainMenu(MapProgress& map) {
    const auto [chapterId, difficulty, level] = GetMaxLevelPassed(map);
    if (level < MaxLevelOf(chapterId) - 1)
        return {chapterId, difficulty, level};
    return {std::min(chapterId + 1, maxCampaign - 1), LevelDifficulty::Easy, level};
}

// A remembered battle wins over the records. Otherwise the furthest chapter with a win is chosen,
// or the one after it if that win was on its last level; a new player gets 0.
int CampaignController::GetChapterMax() {
    if (chapterPlayed != -1)
        return chapterPlayed;
    if (IsIslandPassed(maxCampaign - 1, MaxLevelOf(maxCampaign - 1) - 1, LevelDifficulty::Easy))
        return ChapterIdMax;
    for (int chapterId = maxCampaign - 1; chapterId >= 0; --chapterId) {
        const int last = MaxLevelOf(chapterId) - 1;
        for (int level = last; level >= 0; --level)
            if (IsIslandPassed(chapterId, level, LevelDifficulty::Easy))
                return level == last ? std::min(chapterId + 1, maxCampaign - 1) : chapterId;
    }
    return 0;
}

// Steps back through the order of play: from level 0 on Hard to the last level of the same chapter
// on Normal, and from level 0 on Easy to the last level of the chapter before.
std::tuple<int, LevelDifficulty, int> CampaignController::GetPrevLevel(int chapterId, LevelDifficulty difficulty,
                                                                       int level) {
    if (level > 0)
        return {chapterId, difficulty, level - 1};
    if (difficulty != LevelDifficulty::Easy)
        return {chapterId, Easier(difficulty), MaxLevelOf(chapterId) - 1};
    if (chapterId > 0)
        return {chapterId - 1, LevelDifficulty::Easy, MaxLevelOf(chapterId - 1) - 1};
    return {0, LevelDifficulty::Easy, -1};
}

std::string CampaignController::GetChapterLevel(LevelDifficulty difficulty) {
    CampaignChapterController* chapter = GetChapter();
    if (!chapter)
        return {};
    // GetLevelPassMax gives an index, hence the 1 added: index 3 in a chapter of 10 shows as 4/10.
    return Format("{0}/{1}", std::min(chapter->MaxLevel(), chapter->GetLevelPassMax(difficulty) + 1),
                  chapter->MaxLevel());
}

bool CampaignController::CanShowNotiMapChest(LevelDifficulty difficulty) {
    for (auto& [chapterId, chapter] : _chapter)
        if (chapter.MapChest().CanShowNotiMapChest(difficulty))
            return true;
    return false;
}

// While chapterPlayed is -1, GetChapterMax and GetMaxLevelPassedNew work from the saved results
// alone.
void CampaignController::ForgetPlayed() {
    chapterPlayed = -1;
    chapterDifficultyPlayed = LevelDifficulty::Easy;
}

// The last level of a chapter is not remembered, so the screens then choose their place from the
// records. Any other level pins its chapter and difficulty; chapter number 3 is stored as index 2.
void CampaignController::StartBattle(int thChapter, int thLevel, LevelDifficulty difficulty) {
    if (thLevel == MaxLevelOf(thChapter - 1)) {
        ForgetPlayed();
        return;
    }
    chapterDifficultyPlayed = difficulty;
    chapterPlayed = std::max(thChapter - 1, 0);
}

void CampaignController::OnFirstWin(const CampaignLevelController& level) {
    const ChapterRequipment won{level.Chapter(), level.Level(), level.Difficulty()};
    UnlockedFeatureWindow::QueueFeaturesOfFirstWin(won);
    const GameController* hub = Shortcut::Controller();
    AccountController::FirstWinCampaign(won, hub ? hub->GetTimeSeason() : 0);
}

void CampaignController::WinBattle(int thChapter, int thLevel, LevelDifficulty difficulty) {
    if (thLevel == MaxLevelOf(thChapter - 1)) {
        ForgetPlayed();
        return;
    }
    chapterDifficultyPlayed = difficulty;
    const bool endsSelected = thLevel == MaxLevelOf(ChapterSelect()) && thChapter < maxCampaign;
    // thChapter counts from 1, so used as an index it names the chapter after the battle's, while
    // thChapter - 1 names the battle's own.
    chapterPlayed = std::max(endsSelected ? thChapter : thChapter - 1, 0);
}

CampaignController::Win CampaignController::RecordWin(CampaignLevelController& level, bool allHousesSurvived,
                                                      bool completeOnTime) {
    const CampaignLevelConfig& config = level.Config();
    Win win;
    // Read before anything of this win is recorded.
    IslandDificultyProgress& record = level.UserData().GetOrCreateDificultyProgress(level.Difficulty());
    win.firstWin = !record.isWin;
    if (win.firstWin)
        OnFirstWin(level);
    win.stars = {true, allHousesSurvived, completeOnTime};
    record.Win(win.stars[0], win.stars[1], win.stars[2]);
    // Has to follow record.Win, so that chests earned by the stars of this very battle can be
    // claimed now.
    const std::vector<BaseItem> chests = level.CheckAndClaimReward(level.Difficulty());

    win.cardsPerTeam = win.firstWin ? config.firstWinCommanderCard : config.winCommanderCard;
    Formation& formation = Progress::data()->formation();
    for (const int teamID : formation.RecentPlayTeams())
        if (const ProgressTeam* team = formation.GetTeam(teamID))
            win.commanderCards.emplace_back(RewardID::CommanderCard, win.cardsPerTeam,
                                            static_cast<int>(team->commanderID()));

    // Cloned because the list is extended here and its amounts may later be doubled, neither of
    // which may reach the shared config.
    win.rewards = GameUtils::Clone(win.firstWin ? config.firstRewardWin : config.rewardWin);
    if (win.firstWin && GameUtils::Random(config.RateReward.rate))
        for (const BaseItem& item : GameUtils::ConvertData(config.RateReward.reward))
            win.rewards.push_back(item);
    GameUtils::EarnData(win.rewards, StorySource(), false);
    GameUtils::EarnData(win.commanderCards, StorySource(), false);
    // The chests were already granted by CheckAndClaimReward. They join the list only after
    // EarnData, for display; adding them earlier would pay them twice.
    win.rewards.insert(win.rewards.end(), chests.begin(), chests.end());

    level.OnBattleEnd(true);
    // Reads the island records, so it comes after the win has been written to them.
    UpdateLevelMax();
    WinBattle(level.Chapter() + 1, level.Level() + 1, level.Difficulty());
    Progress::OnDataChanged();
    // Its answer is not used: a flawless record bans nobody.
    Shared<GameLogin>().Server().CheckAutoBanUser(CheckBanType::WinRate);
    return win;
}

void CampaignController::DoubleRewardsByAds(std::vector<BaseItem>& rewards) {
    for (auto item = rewards.rbegin(); item != rewards.rend(); ++item)
        if (IsDoubledByAds(*item)) {
            // Paid before the amount is doubled: a reward of 50 pays another 50 and then shows
            // 100. In the other order the video would pay 100. Calling this twice on one list
            // would start from the doubled amounts.
            GameUtils::EarnData(*item, StorySource(), false);
            item->Amount *= 2;
        }
    Progress::OnDataChanged();
}

std::optional<CampaignController::NextBattle>
CampaignController::SpendForNextLevel(const CampaignLevelController& level) {
    const bool lastOfGame =
        level.Chapter() + 1 == maxCampaign && level.Level() == LevelMax && level.Difficulty() == LevelDifficulty::Hard;
    const CampaignChapterController* chapter = GetChapter(level.Chapter());
    // The order counts: at the end of the campaign the energy check, which may notify the player,
    // is not reached. Nothing is spent until all three tests have passed.
    if (lastOfGame || !GameUtils::CanSpentCurrency(SpentEnergy, true) || !chapter)
        return std::nullopt;
    GameUtils::SpentData(SpentEnergy, StorySource());
    // Level index 3 was battle number 4, so adding 2 gives number 5. After the last of 10 levels
    // the cap gives 10 again, in the same chapter.
    return NextBattle{std::min(level.Chapter() + 1, maxCampaign), std::min(level.Level() + 2, chapter->MaxLevel()),
                      level.Difficulty()};
}

} // namespace ostrabay
