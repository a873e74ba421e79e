/*
 * Sends the end of a battle to the tower or the dungeon it was fought in, chosen by the battle's
 * own mode. A window records the result first, then may ask `Next` what can be offered and call
 * `Play` to load it. Other battles record nothing here; festival drops for campaign wins are
 * worked out and granted apart.
 */
#include "events/ModeEndings.h"

#include "battle/field/BattleInfo.h"
#include "data/config/GameConfig.h"
#include "data/terms/TermHelper.h"
#include "events/dungeon/DungeonController.h"
#include "events/festival/FestivalController.h"
#include "events/tower/TowerController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <utility>

namespace ostrabay::ModeEndings {

std::vector<BaseItem> RecordWin(const BattleInfo& battle) {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return {};
    if (battle.IsTower())
        return hub->Tower().RecordWin(battle.thLevel());
    if (battle.IsDungeon())
        return hub->GetDungeon(battle.dungeonType()).RecordWin(battle.thLevel());
    return {};
}

void RecordLoss(const BattleInfo& battle) {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return;
    if (battle.IsTower())
        hub->Tower().RecordLoss();
    else if (battle.IsDungeon())
        hub->GetDungeon(battle.dungeonType()).RecordLoss();
}

// Anything that is not a dungeon is named as the tower, so call this only for battles of these two
// modes.
std::string Caption(const BattleInfo& battle) {
    if (battle.IsDungeon())
        return TermHelper::Translate(DungeonController::NameTerm(battle.dungeonType())) + " " +
               std::to_string(battle.thLevel());
    return TermHelper::Translate("noti/tower") + " " + std::to_string(battle.thLevel());
}

NextOffer Next(const BattleInfo& battle) {
    GameController* hub = Shortcut::Controller();
    // The tower needs no entry, so with a hub it may always be played, with no entries text. No
    // hub, or another mode, gives an offer that cannot be played.
    if (!hub || !battle.IsDungeon())
        return {false, hub && battle.IsTower(), {}};
    const DungeonController& dungeon = hub->GetDungeon(battle.dungeonType());
    const bool ads = dungeon.CanShowAds();
    // `CanPlay` takes the number of the battle that ended, the same number that `Play` passes to
    // `Enter`.
    return {ads, ads ? dungeon.Ads().CanShowAds() : dungeon.CanPlay(battle.thLevel(), false),
            ads ? dungeon.NoOfEntriesAds() : dungeon.NoOfEntries()};
}

void Play(const BattleInfo& battle, bool next, LoadBattle load) {
    GameController* hub = Shortcut::Controller();
    const ProgressData* data = Progress::data();
    const GameConfig* config = Shortcut::Config();
    if (!hub || !data || !config || !load)
        return;
    if (battle.IsTower()) {
        // The tower always plays its next level: after a win the one above, after a loss the same.
        load(BattleInfo::CreateTowerBattle(config->Levels(), *data));
        return;
    }
    if (!battle.IsDungeon())
        return;
    const DungeonType type = battle.dungeonType();
    // A lost level is tried again for nothing: its entry is paid only by a win.
    if (!next) {
        load(hub->GetDungeon(type).Battle(battle.thLevel()));
        return;
    }
    // After level 3, `thLevel` is 4: `Enter` gets 3, and the battle loaded is 4.
    const int thLevel = battle.thLevel() + 1;
    // The callback owns its copies of the type, the level and `load`, and finds the hub again, so
    // it still works if it runs after `Play` has returned and `battle` is gone.
    hub->GetDungeon(type).Enter(thLevel - 1, [type, thLevel, load = std::move(load)] {
        if (GameController* live = Shortcut::Controller())
            load(live->GetDungeon(type).Battle(thLevel));
    });
}

std::vector<BaseItem> FestivalDrops(const FestivalWin& win) {
    std::vector<BaseItem> drops;
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return drops;
    // The casts give both pointers one type, which the braced list needs; a missing festival stays
    // null and is skipped.
    for (FestivalController* festival : {static_cast<FestivalController*>(hub->Event<HalloweenController>()),
                                         static_cast<FestivalController*>(hub->Event<ChristmasController>())})
        if (festival)
            if (const int amount = festival->WinAmount(win); amount > 0)
                drops.emplace_back(festival->Ids().currency, amount);
    // Granted once for all festivals, so the caller should only show the returned items. If one
    // festival pays 5 and the other 0, the list holds a single item of 5.
    if (!drops.empty())
        GameUtils::EarnData(drops, AnalyticConstant::PlayGameMode(ModeID::Story), false);
    return drops;
}

} // namespace ostrabay::ModeEndings
