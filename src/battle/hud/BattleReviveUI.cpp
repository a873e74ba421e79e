/*
 * Runs the strip that offers to bring a fallen commander's team back for a revive item, a watched
 * ad or a bought pack. OnShow readies it for a battle, ShowRevive opens it for one team and pauses
 * the game, and Hide closes it and gives back the pause it took. The item and ad paths meet in
 * OnReviveTestBtnPressed, which asks the window for the revive. The commander's model loads in the
 * background onto a separate stage, whose camera draws it into the strip. Loaded models are kept
 * for further offers until the next OnShow or the strip's end.
 */
#include "battle/hud/BattleReviveUI.h"

#include "battle/hud/BattleWindow.h"
#include "battle/hud/HudLooks.h"
#include "battle/hud/HudSound.h"
#include "battle/rating/TimescaleService.h"
#include "battle/sides/DefenseTeam.h"
#include "data/config/GameConfig.h"
#include "data/services/AdsConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "data/troops/TroopsAssetConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/pools/PoolHelper.h"
#include "home/quests/AllQuestController.h"
#include "home/stage/HomeStageDefender.h"
#include "home/stage/HomeStageLayer.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "shop/purchase/PurchaseService.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "troops/troop/Defender.h"
#include "ui/items/UIListBaseItem.h"

#include <algorithm>
#include <utility>

namespace ostrabay {

namespace {

// "2/3": the views left today of all allowed.
std::string AdsLeft(const AdsController& ads) {
    const int limit = ads.Config() ? ads.Config()->limit : 0;
    const int used = ads.UserData() ? ads.UserData()->value : 0;
    // A limit of 3 with 1 used reads "2/3". Use beyond the limit stops at 0, so 4 of 3 reads
    // "0/3"; without a config it is "0/0".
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

// Null when there is no game or no controller; callers then hide the ad button or do nothing.
AdsController* BattleReviveUI::Ads() {
    GameManager* game = GameManager::Ins();
    GameController* hub = game ? game->Controller() : nullptr;
    return hub ? &hub->GetAds(AdsType::ReviveHero) : nullptr;
}

void BattleReviveUI::OnCreate() {
    buttonCancel->onClick.Add(this, &BattleReviveUI::OnCancelBtnPressed);
    buttonRevive->onClick.Add(this, &BattleReviveUI::OnClickButtonRevive);
    buttonAds->onClick.Add(this, &BattleReviveUI::OnClickButtonAds);
    buttonIAP->onClick.Add(this, &BattleReviveUI::OnClickIAP);
}

// The listener is held only while the component is enabled, so this has to stay paired with
// OnDisable.
void BattleReviveUI::OnEnable() {
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &BattleReviveUI::HandleOnBuyIAPDone);
}

void BattleReviveUI::OnDisable() {
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &BattleReviveUI::HandleOnBuyIAPDone);
}

void BattleReviveUI::OnDestroy() {
    ReleaseModels();
    if (Node* stage = _stage.get())
        stage->Destroy();
}

void BattleReviveUI::OnShow(BattleWindow& battleWindow) {
    _battleWindow = &battleWindow;
    _defenseTeam = nullptr;
    // Still reads _activeCommander to switch its model off, so that reference is cleared
    // afterwards.
    Hide();
    _activeCommander = nullptr;
    ReleaseModels();
}

// Takes down the clones first and then gives back the assets they were cloned from. Without a
// loader or a GameManager the keys are just forgotten.
void BattleReviveUI::ReleaseModels() {
    for (auto& [id, model] : _commanderPools)
        if (HomeStageDefender* shown = model.get())
            shown->node().Destroy();
    _commanderPools.clear();
    AssetLoader* loader = PoolHelper::assetLoader();
    if (loader && GameManager::Ins())
        for (const TemplateKey& key : _loadedARs)
            loader->RequestReleaseAsset(key);
    _loadedARs.clear();
}

void BattleReviveUI::ShowRevive(DefenseTeam& team) {
    // Has to be tested before the node is switched on. If the strip is open already, a second
    // request would find the pause on and record it as someone else's, and Hide would then leave
    // the game paused.
    if (!IsOpen())
        _pauseByMe = Shared<TimescaleService>().TurnAffectOnIfOff(TimescaleService::AffectID::Pause);
    node().SetActive(true);
    _defenseTeam = &team;
    _commanderIcon->SetSprite(HudLooks::ClassIcon(team.classID()));
    _commanderFrame->SetSprite(HudLooks::RarityFrame(team.commanderID()));
    _commanderName->SetText(TermHelper::CommanderName(team.commanderID()));
    Refresh();
    // Not awaited: the texts and buttons are in place while the model is still loading.
    LoadCommander(team.commanderID());
}

// The stage goes into the battle's scene, so it ends with it; the strip also takes it down when it goes first.
Node* BattleReviveUI::EnsureStage() {
    // The reference reads null once the battle's scene has taken the stage along. A new stage
    // means a new camera to fit, and the pooled models went with the old one, so both records
    // start over.
    if (!_stage) {
        Node& stage = Instantiate(StagePath);
        _stage = &stage;
        _commanderHolder = stage.FindDescendant("commanderHolder");
        Node* camera = stage.FindDescendant("commanderCamera");
        _commanderCamera = camera ? camera->GetComponent<Camera>() : nullptr;
        _setupOnce = false;
        _commanderPools.clear();
        if (!_commanderHolder || !_commanderCamera) {
            Log::Error("BattleReviveUI | {0} lacks its commanderHolder or commanderCamera", StagePath);
            return nullptr;
        }
    }
    _stage->SetActive(true);
    return _commanderHolder.get();
}

// The camera draws a picture the size of the view in screen pixels, so the model keeps its place on every screen.
void BattleReviveUI::FitCamera() {
    // Once for each stage; EnsureStage clears the flag when it builds another.
    if (_setupOnce || !_commanderCamera)
        return;
    _setupOnce = true;
    const Vec2 size = _commanderView->node().RequireComponent<RectTransform>().size();
    const Canvas* canvas = Canvas::Of(_commanderView->node());
    // Turns canvas units into pixels: a view of 200 by 300 at a scale factor of 1.5 gets a 300 by
    // 450 picture. With no canvas or no usable factor the units count as pixels, and each side is
    // at least 1.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    _commanderCamera->SetTargetSize(
        Vec2i(std::max(1, static_cast<int>(size.x * scale)), std::max(1, static_cast<int>(size.y * scale))));
    // The sprite is given the view's size in canvas units, not the pixel size used for the target.
    _commanderView->SetSprite(_commanderCamera->TargetSprite(size));
}

// The models share one holder and one camera, so the former one is switched off first or both
// would be in the picture. A cached model is set up again each time it is shown.
void BattleReviveUI::ShowModel(HomeStageDefender& model) {
    if (HomeStageDefender* shown = _activeCommander.get(); shown && shown != &model)
        shown->node().SetActive(false);
    _activeCommander = &model;
    model.node().SetActive(true);
    model.SetupAsBattleReviveModel();
    FitCamera();
    _commanderView->node().SetActive(true);
    _commanderIcon->node().SetActive(false);
}

// Shows a pooled model at once, or loads, clones and pools one. Each way out without a model
// leaves the class icon standing in.
Task<> BattleReviveUI::LoadCommander(CommanderID commanderID) {
    // The class icon stands in until the model is there.
    _commanderView->node().SetActive(false);
    _commanderIcon->node().SetActive(true);
    Node* holder = EnsureStage();
    if (!holder)
        co_return;
    if (auto cached = _commanderPools.find(commanderID); cached != _commanderPools.end()) {
        if (HomeStageDefender* model = cached->second.get()) {
            ShowModel(*model);
            co_return;
        }
        // The entry is there but its model is gone, so it is dropped and the model is loaded
        // again.
        _commanderPools.erase(cached);
    }
    const GameConfig* config = Progress::config();
    const TemplateKey key =
        config ? TemplateKey(config->TroopAssets().GetHomeStageCommanderAR(commanderID)) : TemplateKey();
    AssetLoader* loader = PoolHelper::assetLoader();
    if (!key || !loader) {
        Log::Error("BattleReviveUI | no model for {0}", commanderID);
        co_return;
    }
    // Noted before the wait, so that ReleaseModels also covers a request still under way.
    _loadedARs.insert(key);
    const Ref<Node> asset = co_await loader->GetAsset(key);
    // The scene may have ended during the wait and taken the holder with it; there is then nothing
    // to put the model on.
    if (!asset || !_commanderHolder)
        co_return;
    Node& instance = Clone(*asset, _commanderHolder.get());
    instance.SetLocalPosition({});
    instance.SetLocalEulerAngles({});
    instance.SetLocalScale(Vec3(1));
    HomeStageLayer::Apply(instance);
    // The strip holds the game paused while it is open, so effects on game time would stand still.
    // The search takes in inactive children too.
    for (ParticleSystem* effect : instance.GetComponentsInChildren<ParticleSystem>(true))
        effect->SetRealtime(true);
    HomeStageDefender* model = instance.GetComponent<HomeStageDefender>();
    if (!model) {
        Log::Error("BattleReviveUI | the model of {0} is no home-stage commander", commanderID);
        instance.Destroy();
        co_return;
    }
    // Pooled even when it is not shown now, so the next offer for this commander needs no load.
    _commanderPools[commanderID] = model;
    // The strip may have closed, or moved on to another commander, while the model loaded.
    if (IsOpen() && _defenseTeam && _defenseTeam->commanderID() == commanderID)
        ShowModel(*model);
    else
        instance.SetActive(false);
}

// Sets each way to pay by what is on hand. The ad button is hidden without a controller and merely
// disabled when no ad can be shown.
void BattleReviveUI::Refresh() {
    const AdsController* ads = Ads();
    textLimitAds->SetText(ads ? AdsLeft(*ads) : std::string());
    buttonAds->node().SetActive(ads != nullptr);
    buttonAds->SetInteractable(ads && ads->CanShowAds());
    const int items = ReviveItems();
    // The price of one against the stock: three items read "1/3".
    textRevive->SetText(Format("1/{0}", items));
    buttonRevive->node().SetActive(items > 0);
    const GameConfig* config = Progress::config();
    const ShopItemConfig* pack = config ? config->Shop().GetIAPConfig(IAPPackageID::RevivePack) : nullptr;
    if (pack && !pack->CanBeBought())
        pack = nullptr;
    const PurchaseService* purchase = Shortcut::Purchase();
    // The pack takes the place of the item button: it shows at zero items, the other above zero,
    // so the two do not appear together.
    buttonIAP->node().SetActive(items == 0 && pack && purchase);
    if (!pack || !purchase)
        return;
    textPriceIAP->SetText(purchase->GetLocalizedPrice(IAPPackageID::RevivePack));
    textTitleIAP->SetText(pack->GetTitle());
    iapReward->SetData(pack->rewards);
}

void BattleReviveUI::OnClickIAP() {
    // Only asks for the purchase; no team is revived here.
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(IAPPackageID::RevivePack);
}

void BattleReviveUI::OnClickButtonRevive() {
    const BaseItem item(RewardID::Revive, 1);
    // The team is checked before anything is spent, so a press without one costs no item.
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
                // The ad may outlast the strip, so the callback holds a reference that can read
                // null instead of a bare pointer.
                if (self)
                    self->ShowAdsComplete();
            },
            true);
}

void BattleReviveUI::ShowAdsComplete() {
    // A reward that comes after the strip closed, or after the battle ended, revives nothing.
    const GameManager* game = GameManager::Ins();
    // Hide keeps _defenseTeam, so a closed strip is told by IsOpen and not by a missing team.
    // Without a GameManager the battle test is skipped.
    if (!IsOpen() || !_defenseTeam || (game && !game->IsBattling()))
        return;
    OnReviveTestBtnPressed();
}

// The common last step once the item is spent or the ad watched; it takes no payment itself.
// Without a team or window it returns before the sound, the event and the quest count.
void BattleReviveUI::OnReviveTestBtnPressed() {
    DefenseTeam* team = _defenseTeam.get();
    BattleWindow* window = _battleWindow.get();
    if (!team || !window)
        return;
    HudSound::PlayClick();
    window->RequestReviveTeam(*team);
    EventDispatcher::PostEvent(EventID::ReviveCommander);
    Hide();
    if (AllQuestController* quests = Shortcut::Quest())
        quests->Trigger(QuestType::Revive, 1);
}

// May be called on a strip that is already closed, as OnShow does: the exchange clears the flag as
// it reads it, so a pause is given back once.
void BattleReviveUI::Hide() {
    node().SetActive(false);
    if (HomeStageDefender* shown = _activeCommander.get())
        shown->node().SetActive(false);
    if (Node* stage = _stage.get())
        stage->SetActive(false);
    // The pause window may hold the pause over the strip.
    if (std::exchange(_pauseByMe, false))
        Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
}

REGISTER_COMPONENT(BattleReviveUI);

} // namespace ostrabay
