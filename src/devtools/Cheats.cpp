/*
 * Carries out the developer cheats, which take typed text or plain values and act on the running
 * game. A cheat that changes something passes the debug check first, then bounds its numbers and
 * looks up the live objects it needs, and gives false as soon as one of these steps fails. Rewards
 * go through the common earning call with the cheat source, while other cheats edit the progress
 * record directly or hand a request to the battle or the game manager. Some cheats call others, so
 * the debug check may run more than once in one call.
 */
#include "devtools/Cheats.h"

#include "battle/field/BattleInfo.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/sides/AttackSide.h"
#include "data/Constant.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearItemCSV.h"
#include "data/gear/GearsConfig.h"
#include "data/home/AccountConfig.h"
#include "data/ids/GearClassID.h"
#include "data/levels/LevelsConfig.h"
#include "data/setup/GameSetup.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/save/VeskSave.h"
#include "home/campaign/CampaignController.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/menu/RoguelikeMenuLink.h"
#include "shop/controller/ShopController.h"
#include "state/clock/TimeManager.h"
#include "state/flow/BattleStage.h"
#include "state/flow/GameManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/progress/SaveLimits.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFeatureRunners.h"
#include "tutorial/TutorialHomeRunners.h"
#include "tutorial/TutorialLevels.h"
#include "tutorial/TutorialWindow.h"
#include "ui/UIServices.h"

#include <array>
#include <charconv>

namespace ostrabay::Cheats {
namespace {

// True means that the caller must stop. Where it is joined with other checks it stands first, so
// short-circuiting keeps those checks from running, and from showing anything, while the tools are
// off.
bool Refuse(std::string_view operation) {
    if (IsAllowed())
        return false;
    Log::Warning("cheat {0} refused: the developer tools are off in this run", operation);
    return true;
}

// Records a win with all three flags set, then claims stars 0, 1 and 2. The win comes first so
// that the claims are made on a record that already holds the stars.
void Unlock3Star(CampaignLevelController& level, LevelDifficulty difficulty) {
    IslandDificultyProgress& record = level.UserData().GetOrCreateDificultyProgress(difficulty);
    record.Win(true, true, true);
    for (int star = 0; star < 3; ++star)
        record.Claim(star);
}

// The chapters of the campaign, from 0, with their level counts.
int LevelsOf(int chapter) {
    // Chapters count from 0 here but from 1 in the levels config, hence the added one. A missing
    // config or a chapter out of range gives 0, which callers read as a chapter in which no level
    // is valid.
    const GameConfig* config = Progress::config();
    if (!config || chapter < 0 || chapter >= config->Levels().ChapterCount())
        return 0;
    return config->Levels().GetLevelsCount(chapter + 1);
}

bool IsOwned(CommanderID commander) {
    ProgressData* data = Progress::data();
    return data && data->formation().IsOwnedThisCommander(commander);
}

// Whole numbers that a count or id may hold.
constexpr int64_t Most = 1'000'000'000;

} // namespace

bool IsAllowed() {
    return Shared<GameSetup>().IsDebug();
}

// Empty text gives the fallback as it is, without testing it against the range, so callers must
// pass one that fits. Refused text gives no value at all, which keeps a typing error apart from a
// field left blank.
std::optional<int64_t> ParseNumber(std::string_view text, int64_t fallback, int64_t least, int64_t most,
                                   std::string_view what) {
    if (text.empty())
        return fallback;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well, since from_chars stops quietly at the first foreign
    // character: "12x" would otherwise pass as 12. A number too large for 64 bits comes back as an
    // error, and leading spaces or a plus sign are refused too.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        Log::Warning("cheat: {0} '{1}' is not a whole number from {2} to {3}", what, text, least, most);
        return std::nullopt;
    }
    return value;
}

bool GrantCoin(int amount) {
    if (Refuse("coin") || amount <= 0)
        return false;
    GameUtils::EarnData(BaseItem(RewardID::Coin, amount), Constant::Cheat);
    return true;
}

bool GrantGem(int amount) {
    if (Refuse("gem") || amount <= 0)
        return false;
    GameUtils::EarnData(BaseItem(RewardID::Gem, amount), Constant::Cheat);
    return true;
}

// The id travels in the reward's id field with an amount of 1. An owned commander is refused up
// front, so that the earning call is not made for a second copy.
bool GrantCommander(CommanderID commander) {
    if (Refuse("commander"))
        return false;
    if (IsOwned(commander)) {
        Log::Warning("cheat: {0} is owned already", commander);
        return false;
    }
    GameUtils::EarnData(BaseItem(RewardID::Commander, 1, static_cast<int>(commander)), Constant::Cheat);
    return true;
}

bool UnlockAllCommanders() {
    if (Refuse("unlock all commanders"))
        return false;
    // Owned commanders are passed over one by one, so the cheat can be repeated. It gives true
    // even when nothing was left to grant.
    for (const CommanderID commander : Constant::CommanderUnlock)
        if (!IsOwned(commander))
            GameUtils::EarnData(BaseItem(RewardID::Commander, 1, static_cast<int>(commander)), Constant::Cheat);
    return true;
}

bool AddGear(const std::string& gearID, RarityID rarity, std::string_view amountText) {
    if (Refuse("gear"))
        return false;
    const GameConfig* config = Progress::config();
    const GearItemRowCSV* row = config ? config->Gears().GearItem().GetGear(gearID) : nullptr;
    const std::vector<const GearItemRowCSV*> drawable =
        config ? config->Gears().GearItem().GetDrawableGear() : std::vector<const GearItemRowCSV*>{};
    // The gear has to exist and also be among the drawable rows. The comparison is by pointer,
    // which works because it expects both look-ups to give addresses of the same table's rows.
    if (!row || std::ranges::find(drawable, row) == drawable.end()) {
        Log::Warning("cheat: no gear '{0}'", gearID);
        return false;
    }
    const std::optional<int64_t> count = ParseNumber(amountText, 1, 1, 100, "gear count");
    if (!count)
        return false;
    // Each piece is its own entry with amount 1, so a count of 3 makes three entries and not one
    // entry of three. Gear is named by the string id; the numeric id stays 0 and the value carries
    // the rarity.
    std::vector<BaseItem> items;
    for (int64_t each = 0; each < *count; ++each)
        items.emplace_back(RewardID::Gear, 1, 0, static_cast<int>(rarity), gearID);
    GameUtils::EarnData(items, Constant::Cheat);
    return true;
}

bool AddReward(RewardID kind, std::string_view amountText, std::string_view idText, std::string_view valueText) {
    if (Refuse("reward"))
        return false;
    // All three texts are parsed before any is judged, so one call logs a warning for each bad
    // field. The upper bound of a thousand million is below the largest 32-bit int, which keeps
    // the later casts from changing a number.
    const std::optional<int64_t> amount = ParseNumber(amountText, 1, 1, Most, "amount");
    const std::optional<int64_t> id = ParseNumber(idText, 0, 0, Most, "id");
    const std::optional<int64_t> value = ParseNumber(valueText, 0, 0, Most, "value");
    if (!amount || !id || !value)
        return false;
    if (kind == RewardID::Gear) {
        Log::Warning("cheat: gear is added by its own cheat, which names it");
        return false;
    }
    // The typed id is checked against the enum's table, because the cast alone would accept any
    // number. A commander then goes through GrantCommander, which drops the typed amount and value
    // and refuses one already owned; a card carries on to the general call below.
    if (kind == RewardID::Commander || kind == RewardID::CommanderCard) {
        const auto commander = static_cast<CommanderID>(*id);
        if (EnumTableOf<CommanderID>().IndexOf(static_cast<int>(commander)) < 0) {
            Log::Warning("cheat: no commander {0}", *id);
            return false;
        }
        if (kind == RewardID::Commander)
            return GrantCommander(commander);
    }
    GameUtils::EarnData(BaseItem(kind, static_cast<int>(*amount), static_cast<int>(*id), static_cast<int>(*value)),
                        Constant::Cheat);
    return true;
}

bool UnlockAll() {
    if (Refuse("unlock all"))
        return false;
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    if (!data || !config)
        return false;
    // The rewards are gathered here and earned in a single call at the end, while the account
    // level and the campaign are changed directly in between. The campaign's result is ignored, so
    // the rewards are given even if no chapter could be unlocked.
    std::vector<BaseItem> items{BaseItem(RewardID::Gem, 19999), BaseItem(RewardID::Coin, 999999)};
    data->account.level = 98;
    items.emplace_back(RewardID::Sigil, 999999);
    UnlockAllCampaign();
    for (const CommanderID commander : EnumValues<CommanderID>())
        items.emplace_back(RewardID::CommanderCard, 999999, static_cast<int>(commander));
    for (const GearItemRowCSV* row : config->Gears().GearItem().GetDrawableGear())
        items.emplace_back(RewardID::Gear, 1, 0, 0, row->GearID);
    for (const GearClassID gearClass : EnumValues<GearClassID>())
        items.emplace_back(RewardID::Blueprints, 9999, static_cast<int>(gearClass));
    for (const HeroRarityID rarity : EnumValues<HeroRarityID>())
        items.emplace_back(RewardID::HeroShard, 9999, static_cast<int>(rarity));
    for (const DefenderClassID defenderClass : EnumValues<DefenderClassID>())
        items.emplace_back(RewardID::HeroClassShard, 9999, static_cast<int>(defenderClass));
    GameUtils::EarnData(items, Constant::Cheat);
    return true;
}

bool ClearTower(std::string_view levelsText) {
    if (Refuse("clear tower"))
        return false;
    // Blank text means one level, while a typed 0 is accepted and passed on as 0. The upper bound
    // comes from the save limits, so the cheat can't set a tower level beyond what they allow.
    ProgressData* data = Progress::data();
    const std::optional<int64_t> levels =
        ParseNumber(levelsText, 1, 0, static_cast<int64_t>(SaveLimits::ModeLevelIndex()), "tower levels");
    if (!data || !levels)
        return false;
    data->tower.CheatCurrentLevel(static_cast<int>(*levels));
    return true;
}

bool KillTroop(bool commanderOrTroop) {
    if (Refuse("kill"))
        return false;
    // The field alone is not enough: the game manager must also report a running battle. True
    // means that the request was handed to the field, not that a troop has died.
    Battlefield* field = Shortcut::Battlefield();
    if (!field || !GameManager::Ins() || !GameManager::Ins()->IsBattling()) {
        Log::Warning("cheat: there is no battle to kill in");
        return false;
    }
    field->RequestDebugKillTroop(commanderOrTroop);
    return true;
}

bool SpawnBoat(AttackerID attacker, std::string_view levelText, std::string_view quantityText) {
    if (Refuse("spawn boat"))
        return false;
    const GameConfig* config = Progress::config();
    // The floor of 1 keeps the range from turning empty: without a config, or with a highest level
    // of 0, level 1 can still be chosen. A raider level is thus refused here before it reaches the
    // attack side.
    const int highest = config ? std::max(config->UpgradesV2().HighestAttackerLevel(), 1) : 1;
    const std::optional<int64_t> level = ParseNumber(levelText, 1, 1, highest, "raider level");
    const std::optional<int64_t> quantity = ParseNumber(quantityText, 1, 1, 50, "crew");
    if (!level || !quantity)
        return false;
    Log::Info("level {0} {1} ", *level, *quantity);
    Battlefield* field = Shortcut::Battlefield();
    AttackSide* side = field ? field->attackSide() : nullptr;
    if (!side || !GameManager::Ins() || !GameManager::Ins()->IsBattling()) {
        Log::Warning("cheat: there is no battle to sail into");
        return false;
    }
    side->CheatRequestSpawnBoat(attacker, static_cast<int>(*level), static_cast<int>(*quantity));
    return true;
}

bool SetTeamLevel(int teamIndex, std::string_view levelText) {
    if (Refuse("team level"))
        return false;
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    if (!data || !config)
        return false;
    // The list is held by reference, so the level lands in the player's own formation and not in a
    // copy. The index counts from 0 and is tested for being negative before the cast to an
    // unsigned size, where -1 would become a huge number.
    auto& teams = data->formation().teams();
    const std::optional<int64_t> level =
        ParseNumber(levelText, 1, 1, config->UpgradesV2().GetCommanderMaxLevelCanReach(), "commander level");
    if (!level || teamIndex < 0 || teamIndex >= static_cast<int>(teams.size()))
        return false;
    teams[static_cast<size_t>(teamIndex)].CheatSetLevelCommander(static_cast<int>(*level));
    return true;
}

bool ResetAllTeamLevels() {
    if (Refuse("reset team levels"))
        return false;
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    for (ProgressTeam& team : data->formation().teams())
        team.CheatSetLevelCommander(1);
    return true;
}

bool CleanData() {
    if (Refuse("clean data"))
        return false;
    GameManager* game = GameManager::Ins();
    const GameConfig* config = Progress::config();
    // The whole progress record is about to be replaced, so this is allowed only at home and while
    // the scene may change.
    if (!game || !config || !game->IsInHome() || !game->CanChangeScene()) {
        Log::Warning("cheat: the data is cleaned from the home screen only");
        return false;
    }
    VeskSave::Delete();
    // The old record lives to the end of the frame, for whoever still points at it.
    Scene::Retire(Progress::shared());
    // The new record must be in place before the reload, which asks for the shared record again
    // and so receives the fresh one. The two events come last, so that whatever redraws on them
    // finds the new data.
    Progress::Setup(config->Common().StartCommanders());
    game->Reload(Progress::shared());
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    return true;
}

bool CleanSaveCloud() {
    if (Refuse("clean cloud save"))
        return false;
    // True means only that the question was put to the player. The emptying happens in
    // EmptyCloudCopy, which makes its own checks because time may pass before the answer.
    const UIServices& ui = Shared<UIServices>();
    if (!ui.showYesNo)
        return false;
    ui.showYesNo(Shared<Localization>().Translate("noti/save_data_description"),
                 Callback<>::Unowned([] { EmptyCloudCopy(); }));
    return true;
}

// Needs the developer tools, a logged-in user and a connection, tested in that order. The result
// is that of the cloud call, and the player is shown either the completion text or the error.
Task<bool> EmptyCloudCopy() {
    if (Refuse("clean cloud save") || !GameUtils::IsUserLoggedIn(true) || !GameUtils::IsConnectInternet(true))
        co_return false;
    const std::optional<LoginUserInfo> user = Shared<GameLogin>().UserInfo();
    if (!user)
        co_return false;
    // An empty document: the load reads it as no copy, and the running save stays as it is.
    const CloudResponse response = co_await Shared<GameLogin>().SaveLoad().SaveText(user->UserId, user->UserId, "");
    GameUtils::ShowNotification(response.IsSuccess() ? std::string("noti/complete") : response.ErrorText());
    co_return response.IsSuccess();
}

// Wins every level from 0 up to and including the last one given, so a last level of 4 covers five
// levels. Chapter and level both count from 0.
bool UnlockChapter(int chapter, LevelDifficulty difficulty, int lastLevel, bool allStars) {
    if (Refuse("unlock chapter"))
        return false;
    CampaignController* campaign = Shortcut::Campaign();
    const int count = LevelsOf(chapter);
    CampaignChapterController* chapterController = campaign ? campaign->GetChapter(chapter) : nullptr;
    // A chapter out of range has a count of 0, so any last level fails here. The same test stops
    // the -1 that UnlockAllCampaign passes for a chapter without levels.
    if (!chapterController || lastLevel < 0 || lastLevel >= count) {
        Log::Warning("cheat: chapter {0} has no level {1} (from 0; it has {2})", chapter, lastLevel, count);
        return false;
    }
    for (int index = 0; index <= lastLevel; ++index) {
        CampaignLevelController* level = chapterController->GetLevel(difficulty, index);
        if (!level)
            continue;
        // The level's own end-of-battle step runs before the records are filled in. Easy gets all
        // its stars whatever difficulty was asked for. With all stars wanted, the difficulties up
        // to the chosen one are filled too: Hard fills Easy, Normal and Hard, Normal fills the
        // first two.
        level->OnBattleEnd(true);
        level->UserData().GetOrCreateDificultyProgress(difficulty).Claim(0);
        Unlock3Star(*level, LevelDifficulty::Easy);
        if (allStars && difficulty != LevelDifficulty::Easy)
            Unlock3Star(*level, LevelDifficulty::Normal);
        if (allStars && difficulty == LevelDifficulty::Hard)
            Unlock3Star(*level, LevelDifficulty::Hard);
    }
    // Both calls wait until the loop is done, so the change is announced once for the chapter and
    // the highest level is worked out from the finished records.
    Progress::OnDataChanged();
    campaign->UpdateLevelMax();
    return true;
}

bool UnlockAllCampaign() {
    if (Refuse("unlock all campaign"))
        return false;
    const GameConfig* config = Progress::config();
    const int chapters = config ? config->Levels().ChapterCount() : 0;
    bool acted = false;
    // The call stands to the left of the "or" on purpose: the other way round, the first success
    // would short-circuit the rest and leave later chapters untouched. The result is true if at
    // least one chapter was unlocked.
    for (const LevelDifficulty difficulty : {LevelDifficulty::Easy, LevelDifficulty::Normal, LevelDifficulty::Hard})
        for (int chapter = 0; chapter < chapters; ++chapter)
            acted = UnlockChapter(chapter, difficulty, LevelsOf(chapter) - 1, false) || acted;
    return acted;
}

bool AddCampaign(std::string_view chapterText, LevelDifficulty difficulty, std::string_view lastLevelText) {
    if (Refuse("add campaign"))
        return false;
    // These bounds only keep the numbers small; whether the chapter and level exist is decided in
    // UnlockChapter. Both blank means the first level of the first chapter.
    const std::optional<int64_t> chapter = ParseNumber(chapterText, 0, 0, 99, "chapter");
    const std::optional<int64_t> level = ParseNumber(lastLevelText, 0, 0, 99, "level");
    if (!chapter || !level)
        return false;
    return UnlockChapter(static_cast<int>(*chapter), difficulty, static_cast<int>(*level), true);
}

bool AddLevelAccount() {
    if (Refuse("account level"))
        return false;
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    if (!data || !config)
        return false;
    // A cheat never takes the account past the level a save may hold.
    if (data->account.level + 1 > SaveLimits::AccountLevelIndex()) {
        Log::Warning("cheat: the account is at its highest level already");
        return false;
    }
    ++data->account.level;
    Progress::OnDataChanged(EventID::LevelAccountChange);
    return true;
}

// Moves the clock forward only; zero and negative seconds are refused.
bool AddTime(int64_t seconds) {
    if (Refuse("add time"))
        return false;
    TimeManager* time = Shortcut::Time();
    ProgressData* data = Progress::data();
    if (!time || !data || seconds <= 0)
        return false;
    time->AddTimeServer(seconds);
    // The stored chest time moves with the clock, so the wait keeps its length. With the clock at
    // 1000 and the chest at 4600, adding 600 gives 1600 and 5200, still 3600 apart.
    data->timeChestNextDay += seconds;
    Progress::OnDataChanged();
    if (GameController* controller = Shortcut::Controller())
        controller->Refresh();
    return true;
}

bool AddTimeText(std::string_view secondsText) {
    if (Refuse("add time"))
        return false;
    // Up to a year at a time.
    const std::optional<int64_t> seconds = ParseNumber(secondsText, 1, 1, 366LL * Constant::TimeOfDay, "seconds");
    // Refused text ends here with false, since the right side runs only when there is a number.
    // Blank text moves the clock by one second.
    return seconds && AddTime(*seconds);
}

bool NextDayTime() {
    return AddTime(Constant::TimeOfDay);
}

bool EndDayTime() {
    if (Refuse("end day"))
        return false;
    TimeManager* time = Shortcut::Time();
    if (!time)
        return false;
    // Stops ten seconds short of the day's end, so the change of day can be watched as it happens.
    // With 6400 seconds left the clock moves by 6390. Within the last ten seconds it isn't moved,
    // but the refresh still runs and the result is true.
    const int64_t shift = time->EndTimeOfDaySeconds() - time->NowInSeconds() - 10;
    if (shift > 0)
        time->AddTimeServer(shift);
    if (GameController* controller = Shortcut::Controller())
        controller->Refresh();
    return true;
}

bool SkipTutorial() {
    if (Refuse("skip tutorial"))
        return false;
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    // The runners are marked as completed before the current one is stopped, so the record already
    // counts them as done when the stop takes effect.
    for (const char* runner :
         {TutorialLevel1::RUNNER_ID, TutorialShop::RUNNER_ID, TutorialLevel2::RUNNER_ID,
          TutorialUpgradeCommander::RUNNER_ID, TutorialLevel3::RUNNER_ID, TutorialEquipGear::RUNNER_ID,
          TutorialChangeFormation::RUNNER_ID, TutorialDungeon::RUNNER_ID, TutorialSkillTree::RUNNER_ID,
          TutorialTower::RUNNER_ID, TutorialRoguelike::RUNNER_ID})
        data->Tutorial().OnCompletedRunner(runner);
    Progress::OnDataChanged();
    // The runner in hand stops and gives back the pause, the screen block, a lifted control and the back key; the
    // overlay window closes its overlays.
    if (Tutorial* tutorial = Shortcut::Tutorial()) {
        tutorial->StopRunner();
        if (TutorialWindow* window = tutorial->window())
            window->SkipTututorial();
    }
    GameManager* game = GameManager::Ins();
    // From a battle the player is taken home; elsewhere the main menu is only told to redraw.
    if (game && game->IsBattling())
        game->LoadHomeFromBattle(GotoWindowType::None);
    else
        EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    return true;
}

bool Add10CountAds() {
    if (Refuse("ad count"))
        return false;
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    // The counter rises before the shop is called, so a bundle offer that depends on it sees the
    // new total.
    data->analytic.adCount += 10;
    if (GameController* controller = Shortcut::Controller(); controller)
        controller->Shop().TriggetBundleAdsSale();
    Progress::OnDataChanged();
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    return true;
}

bool ResetTimeSaveLoad() {
    if (Refuse("cloud times"))
        return false;
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    data->account.timeLoadFromClound = 1;
    data->account.timeSaveToCloud = 1;
    GameUtils::ShowNotification("noti/complete");
    Progress::OnDataChanged();
    return true;
}

bool WinBattle() {
    if (Refuse("win"))
        return false;
    GameManager* game = GameManager::Ins();
    if (!game)
        return false;
    // True says that the request was passed on, not that a battle has ended.
    game->RequestEndBattle(true);
    return true;
}

bool QuickBattle(int thChapter, int thLevel, LevelDifficulty difficulty) {
    if (Refuse("quick battle"))
        return false;
    GameManager* game = GameManager::Ins();
    BattleStage* stage = game ? game->battleStage() : nullptr;
    if (!stage || !game->Config() || !game->IsInHome() || !game->CanChangeScene()) {
        Log::Warning("cheat: a quick battle starts from the home screen only");
        return false;
    }
    // The arguments count from 1, LevelsOf counts chapters from 0. Chapter 0 becomes -1 there, has
    // no levels and is refused for any level from 1 up.
    if (LevelsOf(thChapter - 1) < thLevel || thLevel < 1) {
        Log::Warning("cheat: chapter {0} has no level {1}", thChapter, thLevel);
        return false;
    }
    // The stage must hold the battle's details before the load begins, since the load itself is
    // given no chapter or level.
    stage->SetBattleInfo(BattleInfo(game->Config()->Levels(), thChapter, thLevel, difficulty));
    game->LoadBattleFromHome();
    return true;
}

// Takes the commanders in team order and stops at the pool's size, so later teams are left out.
// Fewer teams give a shorter pool, and no progress data gives an empty one. It only reads, hence
// no debug check.
std::vector<CommanderID> QuickRoguelikePool() {
    std::vector<CommanderID> pool;
    if (ProgressData* data = Progress::data())
        for (const ProgressTeam& team : data->formation().teams()) {
            if (pool.size() >= static_cast<size_t>(Roguelike::RoguelikeBattle::NUMBER_COMMANDER_IN_POOL))
                break;
            pool.push_back(team.commanderID());
        }
    return pool;
}

bool QuickRoguelike() {
    if (Refuse("quick roguelike"))
        return false;
    const RoguelikeMenuLink& menu = Shared<RoguelikeMenuLink>();
    const GameManager* game = GameManager::Ins();
    if (!menu.startFloor || !game || !game->IsInHome()) {
        Log::Warning("cheat: a roguelike floor starts from the home screen only");
        return false;
    }
    menu.startFloor(QuickRoguelikePool());
    return true;
}

bool LoseBattle() {
    if (Refuse("lose"))
        return false;
    GameManager* game = GameManager::Ins();
    if (!game)
        return false;
    const BattleStage* stage = game->battleStage();
    // A roguelike battle goes to the revive question instead of ending at once, so the cheat can
    // exercise that path. Every other mode, and a game without a stage, gets a plain defeat.
    if (stage && stage->Info().Mode() == ModeID::Roguelike)
        game->RequestAskForReviveWhenLost();
    else
        game->RequestEndBattle(false);
    return true;
}

} // namespace ostrabay::Cheats
