#include "battle/hud/BattleReviveUI.h"

#include "battle/hud/BattleWindow.h"
#include "battle/hud/HudLooks.h"
#include "battle/hud/HudSound.h"
#include "battle/rating/TimescaleService.h"
#include "battle/sides/DefenseTeam.h"
#include "data/services/AdsConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "home/quests/AllQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Inventory.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <utility>

namespace ostrabay {

namespace {

// "2/3": the views left today of all allowed.
std::string AdsLeft(const AdsController& ads) {
    const int limit = ads.Config() ? ads.Config()->limit : 0;
    const int used = ads.UserData() ? ads.UserData()->value : 0;
    return Format("{0}/{1}", std::max(limit - used, 0), limit);
}

int ReviveItems() {
    Inventory* inventory = Shortcut::Inventory();
    return inventory ? inventory->GetQuantity(RewardID::Revive, 0) : 0;
}

} // namespace

bool BattleReviveUI::IsOpen() const {
    return node().activeSelf();
}

DefenseTeam* BattleReviveUI::team() const {
    return _defenseTeam.get();
}

AdsController* BattleReviveUI::Ads() {
    GameManager* game = GameManager::Find();
    GameController* hub = game ? game->Controller() : nullptr;
    return hub ? &hub->GetAds(AdsType::ReviveHero) : nullptr;
}

void BattleReviveUI::OnCreate() {
    buttonCancel->onClick.Add(this, &BattleReviveUI::OnCancelBtnPressed);
    buttonRevive->onClick.Add(this, &BattleReviveUI::OnClickButtonRevive);
    buttonAds->onClick.Add(this, &BattleReviveUI::OnClickButtonAds);
}

void BattleReviveUI::OnEnable() {
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &BattleReviveUI::HandleOnBuyIAPDone);
}

void BattleReviveUI::OnDisable() {
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &BattleReviveUI::HandleOnBuyIAPDone);
}

void BattleReviveUI::OnShow(BattleWindow& battleWindow) {
    _battleWindow = &battleWindow;
    _defenseTeam = nullptr;
    Hide();
}

void BattleReviveUI::ShowRevive(DefenseTeam& team) {
    if (!IsOpen())
        _pauseByMe = TimescaleService::Current().TurnAffectOnIfOff(TimescaleService::AffectID::Pause);
    node().SetActive(true);
    _defenseTeam = &team;
    _commanderIcon->SetSprite(HudLooks::ClassIcon(team.classID()));
    _commanderFrame->SetSprite(HudLooks::RarityFrame(team.commanderID()));
    _commanderName->SetText(TermHelper::CommanderName(team.commanderID()));
    Refresh();
}

void BattleReviveUI::Refresh() {
    const AdsController* ads = Ads();
    textLimitAds->SetText(ads ? AdsLeft(*ads) : std::string());
    buttonAds->node().SetActive(ads != nullptr);
    buttonAds->SetInteractable(ads && ads->CanShowAds());
    const int items = ReviveItems();
    textRevive->SetText(Format("1/{0}", items));
    buttonRevive->node().SetActive(items > 0);
}

void BattleReviveUI::OnClickButtonRevive() {
    const BaseItem item(RewardID::Revive, 1);
    if (!_defenseTeam || !GameUtils::CanSpentCurrency(item))
        return;
    GameUtils::SpentData(item, std::string(AnalyticConstant::ReviveHeroCampaign));
    OnReviveTestBtnPressed();
    Refresh();
}

void BattleReviveUI::OnClickButtonAds() {
    if (AdsController* ads = Ads())
        ads->ShowAds(
            [self = Ref<BattleReviveUI>(this)] {
                if (self)
                    self->ShowAdsComplete();
            },
            true);
}

void BattleReviveUI::ShowAdsComplete() {
    // A reward that comes after the strip closed, or after the battle ended, revives nothing.
    const GameManager* game = GameManager::Find();
    if (!IsOpen() || !_defenseTeam || (game && !game->IsBattling()))
        return;
    OnReviveTestBtnPressed();
}

void BattleReviveUI::OnReviveTestBtnPressed() {
    DefenseTeam* team = _defenseTeam.get();
    BattleWindow* window = _battleWindow.get();
    if (!team || !window)
        return;
    HudSound::PlayClick();
    window->RequestReviveTeam(*team);
    EventDispatcher::PostEvent(EventID::ReviveCommander);
    Hide();
    if (AllQuestController* quests = AllQuestController::Find())
        quests->Trigger(QuestType::Revive, 1);
}

void BattleReviveUI::Hide() {
    node().SetActive(false);
    // The pause window may hold the pause over the strip.
    if (std::exchange(_pauseByMe, false))
        TimescaleService::Current().TurnAffect(TimescaleService::AffectID::Pause, false);
}

REGISTER_COMPONENT(BattleReviveUI);

} // namespace ostrabay
