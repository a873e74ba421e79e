/*
 * Gives the battle's windows null-tolerant access to the linked battle, its campaign level,
 * translated text, analytics and the way home. Battle() reads through the shared link on each
 * call, so callers get whatever battle is linked at that moment. Where a service or controller is
 * absent, the helpers do nothing or return null.
 */
#include "battle/ui/BattleWindows.h"

#include "battle/field/BattleInfo.h"
#include "battle/ui/BattleWindowsLink.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "services/analytics/TrackingService.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

namespace ostrabay::BattleWindows {

BattleWindowsLink& Link() {
    return Shared<BattleWindowsLink>();
}

const BattleInfo& Battle() {
    // Static, because the function returns a reference that must outlive the call.
    static const BattleInfo none;
    const BattleInfo* battle = Link().Battle();
    return battle ? *battle : none;
}

std::string Term(std::string_view key) {
    return Shared<Localization>().Translate(key);
}

CampaignLevelController* CampaignLevel(const BattleInfo& battle) {
    CampaignController* campaign = Shortcut::Campaign();
    // The battle numbers chapters and levels from 1 and the lookups take one less: chapter 3,
    // level 5 asks for GetChapter(2) and then GetLevel(difficulty, 4).
    CampaignChapterController* chapter =
        campaign && battle.IsStory() ? campaign->GetChapter(battle.thChapter() - 1) : nullptr;
    return chapter ? chapter->GetLevel(battle.Difficulty(), battle.thLevel() - 1) : nullptr;
}

namespace {

bool IsRevivedOnce() {
    const GameManager* game = GameManager::Ins();
    return game && game->IsRevivedOnce();
}

} // namespace

void TrackStageEnd(const BattleInfo& battle, bool isWin) {
    if (TrackingService* tracking = Shortcut::Tracking())
        tracking->TrackingStageEnd(battle, isWin, IsRevivedOnce());
}

void TrackStageLeft(const BattleInfo& battle) {
    if (TrackingService* tracking = Shortcut::Tracking())
        tracking->TrackingStageFireBase(battle, "2", IsRevivedOnce());
}

Task<> ReturnHome(ModeID mode) {
    GameManager* game = GameManager::Ins();
    if (!game)
        co_return;
    // The target page is stored in the UI manager before the load starts. Modes without a case
    // leave both fields as they were.
    if (UIManager* ui = game->UI())
        switch (mode) {
        case ModeID::Tower:
            ui->gotoWindowType = GotoWindowType::GameMode;
            ui->gotoWindowId = WindowID::Tower;
            break;
        case ModeID::Dungeon: ui->gotoWindowType = GotoWindowType::GameMode; break;
        case ModeID::Roguelike:
            ui->gotoWindowType = GotoWindowType::GameMode;
            ui->gotoWindowId = WindowID::RougelikeMenu;
            break;
        default: break;
        }
    co_await game->LoadHomeFromBattle(GotoWindowType::None);
}

} // namespace ostrabay::BattleWindows
