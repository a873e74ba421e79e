/*
 * Looks up the save and the config when they are needed and falls back to a neutral value when
 * either is null. Shop items are built once for each id and later reset by their period. The
 * watched attack boost is a single end time in the save, from which the seconds left, the state
 * and the bar are derived. The team pick is also a list in the save: TopUpTeamPick completes it,
 * PickCommanders turns it into commanders, and StartFloor hands those to the run.
 */
#include "roguelike/menu/RoguelikeController.h"

#include "battle/field/BattleInfo.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/modes/RougelikeConfigAsset.h"
#include "data/shop/ExchangeItemConfig.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "roguelike/menu/RoguelikeMenuLink.h"
#include "roguelike/run/RunRules.h"
#include "services/ads/AdsController.h"
#include "shop/daily/DailyShopController.h"
#include "state/hub/GameController.h"
#include "state/progress/AnalyticProgress.h"
#include "state/progress/Formation.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

namespace {

constexpr float WinStreakForFullBar = 8;

// The rows of the shop by id, a blank one for an id the config lacks.
const DailyShopItemConfig& ShopRow(int id) {
    // The caller receives a reference, so the blank row has to outlive the call.
    static const DailyShopItemConfig blank = [] {
        DailyShopItemConfig row;
        row.isAuthored = false;
        return row;
    }();
    const RougelikeConfigAsset* config = RoguelikeController::Config();
    const DailyShopItemConfig* row = config ? config->GetShopsItem(id) : nullptr;
    return row ? *row : blank;
}

} // namespace

RoguelikeController::RoguelikeController() = default;
// Defined here because the header only forward declares DailyShopController, and destroying the
// map's unique_ptrs needs the complete type.
RoguelikeController::~RoguelikeController() = default;

RoguelikeProgress* RoguelikeController::UserData() {
    ProgressData* data = Progress::data();
    return data ? &data->Roguelike() : nullptr;
}

const RougelikeConfigAsset* RoguelikeController::Config() {
    const GameConfig* config = Progress::config();
    return config ? &config->Rougelike() : nullptr;
}

void RoguelikeController::Initialize() {
    const RougelikeConfigAsset* config = Config();
    if (!config || !UserData())
        return;
    for (const auto& [key, row] : config->shops) {
        const int id = row.id;
        // Skipping known ids lets this run again without replacing an item whose pointer ShopItem
        // may already have handed out.
        if (_shopItems.Find(id))
            continue;
        auto item = std::make_unique<DailyShopController>();
        // The item gets callables instead of references, so it follows the save and the config
        // when these are replaced.
        item->Init(
            id, [id]() -> DailyShopProgress& { return UserData()->GetDailyShop(id); },
            [id]() -> const DailyShopItemConfig& { return ShopRow(id); }, "rougelike_shop", AdsType::RougelikeShop);
        _shopItems.try_emplace(id, std::move(item));
    }
}

namespace {

void ResetItems(OrderedMap<int, std::unique_ptr<DailyShopController>>& items, BundleResetType period) {
    // The period is read from the config row at the time of the reset, not remembered from when
    // the item was built.
    for (auto& [id, item] : items)
        if (item->Config().bundleResetType == period)
            item->Reset();
}

} // namespace

void RoguelikeController::NewDay() {
    ResetItems(_shopItems, BundleResetType::Day);
}

void RoguelikeController::NewWeekly() {
    ResetItems(_shopItems, BundleResetType::Week);
}

DailyShopController* RoguelikeController::ShopItem(int id) const {
    const std::unique_ptr<DailyShopController>* item = _shopItems.Find(id);
    return item ? item->get() : nullptr;
}

// -- The attack boost ------------------------------------------------------------------------------------------

bool RoguelikeController::IsBoostBought() const {
    const RoguelikeProgress* progress = UserData();
    return progress && progress->isActiveIAPBuffDamage;
}

std::int64_t RoguelikeController::BoostRemaining() const {
    const RoguelikeProgress* progress = UserData();
    // timeBoostAds is the second at which the boost ends, so an end in the past would come out
    // negative without the max.
    return progress ? std::max<std::int64_t>(progress->timeBoostAds - Progress::NowInSeconds(), 0) : 0;
}

RoguelikeController::BoostState RoguelikeController::GetBoostState() const {
    // The order decides what is shown: a purchase hides any watched time, and a running boost
    // hides the offer of another video.
    if (IsBoostBought())
        return BoostState::Bought;
    if (BoostRemaining() > 0)
        return BoostState::Running;
    GameController* hub = Shortcut::Controller();
    // Later covers both a missing hub and a video that cannot be shown now.
    return hub && hub->GetAds(AdsType::RoguelikeBoost).CanShowAds() ? BoostState::CanWatch : BoostState::Later;
}

float RoguelikeController::GetFilAmountAds() const {
    if (IsBoostBought())
        return 1;
    GameController* hub = Shortcut::Controller();
    const ValueUserData* watched = hub ? hub->GetAds(AdsType::RoguelikeBoost).UserData() : nullptr;
    // Widened before the multiplication so that the product is computed in 64 bits. With two
    // videos of 20 minutes and 10 minutes left, the bar stands at 10 / 40 = 0.25.
    const std::int64_t given =
        static_cast<std::int64_t>(watched ? watched->value : 0) * Constant::RougelikeTimeAddShowAds;
    // No counted video means nothing to divide by, even if some time is still running.
    if (given <= 0)
        return 0;
    // The time left can exceed what the counted videos gave, so the share is capped at a full bar.
    return std::clamp(static_cast<float>(BoostRemaining()) / static_cast<float>(given), 0.f, 1.f);
}

void RoguelikeController::OnBoostAdWatched() {
    RoguelikeProgress* progress = UserData();
    if (!progress)
        return;
    // With 5 minutes left, a video extends the boost to 25. The max on the next line keeps an end
    // already past from eating into the new time.
    const std::int64_t from = progress->IsActiveBuffDamage() ? progress->timeBoostAds : Progress::NowInSeconds();
    progress->timeBoostAds = std::max(from, Progress::NowInSeconds()) + Constant::RougelikeTimeAddShowAds;
    Progress::OnDataChanged(EventID::None);
    // Posted after the new end is stored, so a window that redraws on this event reads the
    // extended time.
    EventDispatcher::PostEvent(EventID::RefreshRoguelikeWindow);
}

// -- The next floor --------------------------------------------------------------------------------------------

int RoguelikeController::Floor() const {
    const RoguelikeProgress* progress = UserData();
    return progress ? progress->ThFloor() : 1;
}

std::vector<BaseItem> RoguelikeController::PreviewReward(int waveCount) const {
    const RougelikeConfigAsset* config = Config();
    return config ? Roguelike::RunReward(*config, Floor(), waveCount) : std::vector<BaseItem>{};
}

float RoguelikeController::WinStreakFill() const {
    const RoguelikeProgress* progress = UserData();
    // Six wins fill 6 / 8 = 0.75; longer streaks than eight stay at 1.
    return progress ? std::clamp(static_cast<float>(progress->WinStreak()) / WinStreakForFullBar, 0.f, 1.f) : 0;
}

std::string RoguelikeController::HouseHPBonusText(float fraction) {
    // The houses take the bonus as a share of their health, so the label reads it in hundredths.
    return "+" + std::to_string(static_cast<int>(std::nearbyint(fraction * 100.f))) + "%";
}

// -- The team pick ---------------------------------------------------------------------------------------------

std::vector<int>& RoguelikeController::TopUpTeamPick() {
    static std::vector<int> none;
    RoguelikeProgress* progress = UserData();
    ProgressData* data = Progress::data();
    if (!progress || !data)
        return none;
    // This is the save's own list, so whatever a caller changes through the returned reference
    // changes the save. Topping up raises no data change by itself.
    std::vector<int>& pick = progress->GetTeamPick();
    const auto& teams = data->formation().teams();
    // With a pick of 7 and a formation of 12, the first three teams not yet picked are added. A
    // pick already as long as the formation is left alone, even below ten.
    if (static_cast<int>(pick.size()) < TeamPickSize && pick.size() < teams.size())
        for (const ProgressTeam& team : teams) {
            if (static_cast<int>(pick.size()) >= TeamPickSize)
                break;
            if (std::ranges::find(pick, team.ID()) == pick.end())
                pick.push_back(team.ID());
        }
    return pick;
}

bool RoguelikeController::HasTeamsToPick() {
    ProgressData* data = Progress::data();
    // Counts the whole formation, not the pick, so it can be asked before any pick was filled.
    return data && static_cast<int>(data->formation().teams().size()) >= TeamPickSize;
}

std::vector<CommanderID> RoguelikeController::PickCommanders() {
    std::vector<CommanderID> commanders;
    ProgressData* data = Progress::data();
    if (!data)
        return commanders;
    // A skipped team leaves no gap, so the result can be shorter than the pick and its indexes
    // need not match.
    for (const int teamId : TopUpTeamPick())
        if (const ProgressTeam* team = data->formation().GetTeam(teamId))
            commanders.push_back(team->commanderID());
    return commanders;
}

bool RoguelikeController::StartFloor() {
    const RoguelikeMenuLink& link = Shared<RoguelikeMenuLink>();
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    // Everything is checked before the run is touched, so false means that nothing was started or
    // counted.
    if (!link.startFloor || !data || !config)
        return false;
    link.startFloor(PickCommanders());
    // The floor's battle names the start in analytics; it saves.
    data->analytic.GetBattleMode(BattleInfo::CreateRoguelikeBattle(config->Levels(), *data, -1)).StartMode();
    return true;
}

} // namespace ostrabay
