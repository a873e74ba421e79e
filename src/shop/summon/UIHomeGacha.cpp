/*
 * Runs the summon page: one gacha type is chosen by side (hero or gear) and index, and the stage,
 * tabs, summon panel, pity bar and level bar are drawn from it. Clicks change `_isHeroGacha` or
 * `_indexGachaType` and then call the page's Refresh, which hands the resulting type to the panel
 * and the pity bar through SetData. Those two ignore the controller until SetData has bound them,
 * and look it up again through FindGacha at each use. Draws and claims go to the controller, and
 * the page redraws on the events it listens to while enabled.
 */
#include "shop/summon/UIHomeGacha.h"

#include "data/gacha/GachaConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PuppetGraphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/NumberText.h"
#include "home/menu/HomeWindow.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/FirebaseService.h"
#include "shop/controller/ShopController.h"
#include "shop/gacha/GachaController.h"
#include "shop/summon/OpenChestWindow.h"
#include "state/hub/GameController.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {
namespace {

void Click(const char* name) {
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("gacha", name, 0);
}

void PlayClick() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

// Gives null for an index past the end, so callers keep the picture they have when a type has no
// entry. A negative value cast to size_t becomes huge and is refused too. The pointer leads into
// the list and must not outlive a change to it.
template <class T>
const T* At(const std::vector<T>& list, size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

GachaController* FindGacha(GachaType type) {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->Shop().GetGachaShop(type) : nullptr;
}

// -- Tab button ---------------------------------------------------------------------------------------------------

void UIGachaButton::SetData(GachaType gachaType, bool isSelect) {
    goSelect->SetActive(isSelect);
    // Indexed by the type's own value, not by the tab's position, so the list needs an entry at
    // each type's number.
    if (const Sprite* sprite = At(backgroundSprites, static_cast<size_t>(gachaType)))
        for (const Ref<Image>& image : iconCurrents)
            image->SetSprite(*sprite);
    const GachaController* gacha = FindGacha(gachaType);
    if (textName && gacha)
        textName->SetText(TermHelper::GetName(gacha->KeySpent));
    GameController* hub = Shortcut::Controller();
    noti->SetActive(hub && hub->Shop().CanShowNotiGacha(gachaType));
    // The size and the scale both shrink, so an unchosen button stands at 0.72 of 0.72.
    const float factor = isSelect ? 1.0f : Unselected;
    // For an unchosen tab the size becomes 282.24 by 138.24, and the scale below brings that to
    // about 203 by 100. A chosen tab gets the full 392 by 192 back, which matters because the same
    // button is redrawn in both states.
    if (auto* rect = node().GetComponent<RectTransform>())
        rect->SetSize(Vec2(Width, Height) * factor);
    node().SetLocalScale(Vec3(factor));
    SetActiveButton(isSelect);
}

// -- Summon panel -------------------------------------------------------------------------------------------------

void UIShopGacha::OnCreate() {
    // GachaFree reports no result, so the lambda answers true and Draw treats the free draw as
    // done. The other draws pass on the controller's own answer.
    buttonFree->onClick.Add(this, [this] {
        Draw([](GachaController& gacha, bool popup) {
            gacha.GachaFree(popup);
            return true;
        });
    });
    if (buttonKey)
        buttonKey->onClick.Add(
            this, [this] { Draw([](GachaController& gacha, bool popup) { return gacha.GachaKey(1, popup); }); });
    buttonGem->onClick.Add(this,
                           [this] { Draw([](GachaController& gacha, bool popup) { return gacha.GachaGem(popup); }); });
    buttonKeyx10->onClick.Add(
        this, [this] { Draw([](GachaController& gacha, bool popup) { return gacha.GachaKeyx10(popup); }); });
    buttonGemx10->onClick.Add(
        this, [this] { Draw([](GachaController& gacha, bool popup) { return gacha.GachaGemx10(popup); }); });
    if (buttonRate)
        buttonRate->onClick.Add(this, &UIShopGacha::OpenRates);
}

GachaController* UIShopGacha::Controller() const {
    return _bound ? FindGacha(_gachaType) : nullptr;
}

// Shared path of the five draw buttons: `draw` performs the chosen draw and tells whether it
// succeeded. The controller is found at the click, so a panel that is not bound yet, or has no
// hub, only plays the sound.
void UIShopGacha::Draw(const std::function<bool(GachaController&, bool showPopup)>& draw) {
    PlayClick();
    GachaController* gacha = Controller();
    if (!gacha)
        return;
    // A chest is opened on its own stage, which reveals what it gave; a summon shows the reward popup.
    const bool chest = !GachaExtension::IsGachaHero(_gachaType);
    // The draw is the first operand, so it runs for summons and chests alike. Only a chest whose
    // draw succeeded gets past this line, and the chest window's data is read after the draw has
    // returned.
    if (!draw(*gacha, !chest) || !chest)
        return;
    if (UIManager* ui = Shortcut::UI())
        ui->Open<WindowID::OpenChest>(gacha->openChestWindowData);
}

// The chosen window must accept a GachaType as its parameter, as both rates windows declare.
void UIShopGacha::OpenRates() {
    PlayClick();
    if (UIManager* ui = Shortcut::UI(); ui && _bound)
        ui->RequestOpenWindow(GachaExtension::IsGachaHero(_gachaType) ? WindowID::RatesCommander : WindowID::Rates,
                              _gachaType);
}

// `_bound` has to be set before Refresh, since Controller gives null without it. The flag is
// needed because `_gachaType` starts with a real type and can't itself tell that nothing was set.
void UIShopGacha::SetData(GachaType gachaType) {
    _gachaType = gachaType;
    _bound = true;
    Refresh();
}

// Redraws prices, key counts and button states from the controller. Without one it returns at
// once, leaves the panel as it was and doesn't call OnRefresh.
void UIShopGacha::Refresh() {
    GachaController* gacha = Controller();
    if (!gacha)
        return;
    if (timeRemain)
        timeRemain->SetActive(false);
    // A hidden page leaves the bar to the page in hand.
    if (UIManager* ui = Shortcut::UI(); ui && SetsHomeCurrency() && node().activeInHierarchy())
        if (auto* home = ui->GetWindow<HomeWindow>(WindowID::Home))
            home->SetCurrency(
                {BaseItem(RewardID::GachaKey, 0, static_cast<int>(_gachaType)), BaseItem(RewardID::Gem, 0)});
    const int keys = gacha->KeysHeld();
    textGemSpent->SetText(std::to_string(gacha->GemSpent.Amount));
    if (textKeySpent)
        textKeySpent->SetText(Format("{0}/{1}", keys, gacha->KeySpent.Amount));
    const Sprite keyIcon = Shared<UIServices>().Icon(gacha->KeySpent);
    for (const Ref<Image>& image : iconKeys)
        image->SetSprite(keyIcon);
    textKeySpentx10->SetText(Format("{0}/{1}", keys, gacha->KeySpentx10.Amount));
    textGemSpentx10->SetText(std::to_string(gacha->GemSpentx10.Amount));

    // The single draw offers one way to pay, in the order free, key, gem. With a free draw ready
    // and enough keys held, `free` and `key` are both true and only the free button stays. The
    // draw of ten has no free form, so its choice is between keys and gems alone.
    const bool free = gacha->CanGachaFree(false);
    const bool key = gacha->CanGachaKey();
    buttonFree->node().SetActive(free);
    if (buttonKey)
        buttonKey->node().SetActive(key && !free);
    buttonGem->node().SetActive(!key && !free);
    const bool keyx10 = gacha->CanGachaKeyX10();
    buttonKeyx10->node().SetActive(keyx10);
    buttonGemx10->node().SetActive(!keyx10);
    if (goNoti)
        goNoti->SetActive(gacha->CanShowNoti());
    // Lights from ten held keys upwards: 9 keys leave it dark, 10 show it.
    if (goNoti10)
        goNoti10->SetActive(keys > 9);
    // Called last, so the listener sees the panel in its new state.
    if (OnRefresh)
        OnRefresh();
}

REGISTER_COMPONENT(UIShopGacha);
REGISTER_COMPONENT(UIShopGachaCommanderCommon);

// -- Pity bar -----------------------------------------------------------------------------------------------------

void UIPitySystemGacha::OnCreate() {
    // The claim answers through a callback, so it holds a Ref and tests it before redrawing, in
    // case the bar has gone by then.
    buttonClick->onClick.Add(this, [this] {
        if (GachaController* gacha = _bound ? FindGacha(_gachaType) : nullptr) {
            const Ref<UIPitySystemGacha> self(this);
            gacha->ClaimPitySystem(
                [self] {
                    if (self)
                        self->Refresh();
                },
                100);
        }
    });
}

void UIPitySystemGacha::SetData(GachaType gachaType) {
    _gachaType = gachaType;
    _bound = true;
    Refresh();
}

void UIPitySystemGacha::Refresh() {
    GachaController* gacha = _bound ? FindGacha(_gachaType) : nullptr;
    const PitySystemConfig* milestone = gacha ? gacha->GetPitySystemConfig() : nullptr;
    // Without a controller or a milestone the whole bar is hidden. The activation below undoes
    // that when a later type does have one, as the same bar serves each type in turn.
    if (!milestone) {
        node().SetActive(false);
        return;
    }
    node().SetActive(true);
    // A reward waiting to be claimed takes precedence: the last one in the list is shown, and the
    // milestone's own reward only when the list is empty.
    const std::vector<BaseItem> claimable = gacha->GetRewardLastPitySystem(100);
    icon->SetData(claimable.empty() ? milestone->reward.ConvertBaseItem() : claimable.back());
    const int points = gacha->UserSaveData().pointPitySystem;
    // The floor of 1 keeps the division below from dividing by zero. For a milestone of 50, 30
    // points fill 0.6 of the bar and 70 points are held at 1.0, while the text still gets the
    // unclamped numbers.
    const int need = std::max(milestone->gachaTime, 1);
    imageProcess->SetFillAmount(std::clamp(static_cast<float>(points) / static_cast<float>(need), 0.0f, 1.0f));
    textProcess->SetText(PelsoExtensions::GetTextProcess(points, milestone->gachaTime));
    for (const Ref<Node>& mark : goCanClaim)
        mark->SetActive(!claimable.empty());
}

REGISTER_COMPONENT(UIPitySystemGacha);

// -- The page -----------------------------------------------------------------------------------------------------

void UIHomeGacha::OnCreate() {
    buttonHeroGacha->AddListener(Callback<>(this, [this] {
        PlayClick();
        OnClickButtonHeroGacha();
    }));
    buttonGearGacha->AddListener(Callback<>(this, [this] {
        PlayClick();
        OnClickButtonGearGacha();
    }));
    // `index` is captured by value, so each tab keeps its own number after the loop has moved on.
    for (int index = 0; index < static_cast<int>(buttonTabs.size()); ++index)
        buttonTabs[static_cast<size_t>(index)]->AddListener(Callback<>(this, [this, index] {
            PlayClick();
            OnClickTab(index);
        }));
    buttonNext->onClick.Add(this, [this] { Step(1); });
    buttonBack->onClick.Add(this, [this] { Step(-1); });
    buttonHeroShop->AddListener(Callback<>(this, [] {
        PlayClick();
        if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::HeroShop, true))
            return;
        if (UIManager* ui = Shortcut::UI())
            ui->RequestOpenWindow(WindowID::HeroShop);
    }));
}

// These three registrations must match the removals in OnDisable. All lead to a full Refresh, so
// that method has to be cheap to repeat and must not restart what is already running.
void UIHomeGacha::OnEnable() {
    EventDispatcher::RegisterListener(EventID::RefreshGacha, this, &UIHomeGacha::OnChanged);
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UIHomeGacha::OnChanged);
    // The free draws are offered on a synchronised clock only.
    EventDispatcher::RegisterListener(EventID::SyncTimeSuccess, this, &UIHomeGacha::OnChanged);
}

void UIHomeGacha::OnDisable() {
    EventDispatcher::RemoveListener(EventID::RefreshGacha, this, &UIHomeGacha::OnChanged);
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UIHomeGacha::OnChanged);
    EventDispatcher::RemoveListener(EventID::SyncTimeSuccess, this, &UIHomeGacha::OnChanged);
}

// The index is clamped here as well as in Refresh, so an index stored by a tab click can't read
// past the list before the page is redrawn.
GachaType UIHomeGacha::currentType() const {
    const auto& list = _isHeroGacha ? HeroGacha : GearGacha;
    return list[static_cast<size_t>(std::clamp(_indexGachaType, 0, static_cast<int>(list.size()) - 1))];
}

// Returns to the hero side at each show but keeps `_indexGachaType`, so the second gear chest
// leads to the second hero summon. The parameter is ignored.
void UIHomeGacha::OnShow(const std::any&) {
    _isHeroGacha = true;
    SetData();
}

void UIHomeGacha::SetData() {
    Refresh();
}

void UIHomeGacha::OnClickButtonHeroGacha() {
    _isHeroGacha = true;
    SetData();
    Click("gacha_hero");
}

// The lock is tested before any state changes, so a refused click leaves the page on its present
// side and sends no analytics event.
void UIHomeGacha::OnClickButtonGearGacha() {
    if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::FeatureLockTutorial, true))
        return;
    _isHeroGacha = false;
    SetData();
    Click("gacha_gear");
}

// The index is stored first because the reported name comes from currentType, which reads it.
void UIHomeGacha::OnClickTab(int index) {
    _indexGachaType = index;
    SetData();
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("gacha", EnumName(currentType()), 0);
}

// Wraps at both ends. The `+ size` is needed because % keeps the sign in C++: from index 0 a step
// of -1 gives (-1 % 2 + 2) % 2 = 1, and from index 1 a step of 1 gives 0.
void UIHomeGacha::Step(int by) {
    const int size = static_cast<int>((_isHeroGacha ? HeroGacha : GearGacha).size());
    _indexGachaType = ((_indexGachaType + by) % size + size) % size;
    SetData();
}

// Redraws everything from the side and the index. The index is settled first, since the sprites,
// effects, tabs and arrows below all use it.
void UIHomeGacha::Refresh() {
    BaseTab::Refresh();
    const auto& list = _isHeroGacha ? HeroGacha : GearGacha;
    const int size = static_cast<int>(list.size());
    _indexGachaType = std::clamp(_indexGachaType, 0, size - 1);
    const auto index = static_cast<size_t>(_indexGachaType);
    const GachaType type = currentType();

    goHero->SetActive(_isHeroGacha);
    goGear->SetActive(!_isHeroGacha);
    if (_isHeroGacha) {
        if (const Sprite* gate = At(spritesGate, index))
            imageGate->SetSprite(*gate);
        if (const Sprite* head = At(spritesHead, index))
            imageHead->SetSprite(*head);
    } else {
        if (const Sprite* ground = At(spritesGroundGear, index))
            imageGround->SetSprite(*ground);
        if (const std::string* skeleton = At(skeletonDataAssets, index)) {
            // Currency changes also bring us here, so the puppet is replaced only when its key
            // differs and the clip started only when it isn't already playing. Otherwise the
            // chest's idle loop would jump back to its start at each event.
            if (skeletonGear->puppetKey() != *skeleton)
                skeletonGear->SetPuppet(*skeleton);
            if (skeletonGear->clip() != "idle_in_shop" || !skeletonGear->isPlaying())
                skeletonGear->Play("idle_in_shop", true);
        }
    }
    goFxNormal->SetActive(_isHeroGacha && _indexGachaType == 0);
    goFxGold->SetActive(_isHeroGacha && _indexGachaType == 1);

    for (int tab = 0; tab < static_cast<int>(buttonTabs.size()); ++tab) {
        UIGachaButton& button = *buttonTabs[static_cast<size_t>(tab)];
        button.node().SetActive(tab < size);
        if (tab < size)
            button.SetData(list[static_cast<size_t>(tab)], tab == _indexGachaType);
    }
    // Both calls bind the type and redraw the child at once, so the children need no event
    // listeners of their own here.
    gachaCommanderCommon->SetData(type);
    pitySystem->SetData(type);

    goLevel->SetActive(_isHeroGacha);
    if (_isHeroGacha)
        if (GachaController* gacha = FindGacha(type)) {
            const GachaProgress& record = gacha->UserData();
            // The stored level counts from 0 and is shown from 1. With 30 exp of 120 points the
            // bar is scaled to 0.25 of its width. A missing level config or zero points gives a
            // full bar instead of a division by zero, and only x changes so that y and z keep
            // their layout values.
            const LevelGachaConfig* level = gacha->GetLevelGachaConfig();
            const int point = level ? level->point : 0;
            textLevel->SetText(std::to_string(record.level + 1));
            textExp->SetText(Format("{0}/{1}", record.exp, point));
            const float fill =
                point > 0 ? std::min(static_cast<float>(record.exp) / static_cast<float>(point), 1.0f) : 1.0f;
            const Vec3 scale = expProcess->localScale();
            expProcess->SetLocalScale(Vec3(fill, scale.y, scale.z));
        }

    buttonHeroShop->SetActiveButton(FeaturedTypeExtension::IsUnlockFeature(FeatureType::HeroShop, false));
    buttonGearGacha->SetActiveButton(!_isHeroGacha);
    buttonHeroGacha->SetActiveButton(_isHeroGacha);
    // Each arrow is hidden where it has nowhere further to go: with two types, index 0 shows only
    // next and index 1 only back.
    buttonBack->node().SetActive(_indexGachaType > 0);
    buttonNext->node().SetActive(_indexGachaType < size - 1);
}

REGISTER_COMPONENT(UIGachaButton);
REGISTER_COMPONENT(UIHomeGacha);

} // namespace ostrabay
