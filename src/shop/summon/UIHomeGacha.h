// The summon page of the home screen (tab 0): the hero summons and the gear chests, one gacha type at a time, with its
// tab buttons, the summon panel, the pity bar and the gacha level, over a stage that shows the type's gate or chest.
// The page only shows: every draw, claim and price is the gacha controller's, found afresh at each use.
#pragma once

#include "data/ids/GachaType.h"
#include "data/items/BaseItem.h"
#include "engine/draw/Sprite.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIBaseButton.h"

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class Button;
class GachaController;
class Image;
class Label;
class PuppetGraphic;
class UIBaseItem;

// The gacha controller of a type, or null while there is no hub.
GachaController* FindGacha(GachaType type);

// One tab button of the page: the key's icon and name, a red dot, drawn smaller while it is not the chosen one.
class UIGachaButton : public UIBaseButton {
public:
    static constexpr float Width = 392;
    static constexpr float Height = 192;
    static constexpr float Unselected = 0.72f;

    void SetData(GachaType gachaType, bool isSelect);

private:
    std::vector<Ref<Image>> iconCurrents;
    std::vector<Sprite> backgroundSprites; // By the type's value.
    Ref<Node> goSelect;
    Ref<Node> noti;
    OptionalRef<Label> textName;

    FIELDS(UIGachaButton, iconCurrents, backgroundSprites, goSelect, noti, textName)
};

// The summon panel of one type: the free, key and gem draws, ten at once, their prices and the rates.
class UIShopGacha : public Component {
public:
    void SetData(GachaType gachaType);
    virtual void Refresh();

    // Called after every refresh.
    std::function<void()> OnRefresh;

protected:
    void OnCreate() override;
    GachaController* Controller() const;
    // Whether the home screen's currency bar follows the panel's type while it shows.
    virtual bool SetsHomeCurrency() const { return true; }

private:
    void Draw(const std::function<bool(GachaController&, bool showPopup)>& draw);
    void OpenRates();

    Ref<Button> buttonFree;
    OptionalRef<Button> buttonKey;
    Ref<Button> buttonGem;
    Ref<Button> buttonKeyx10;
    Ref<Button> buttonGemx10;
    OptionalRef<Button> buttonRate;
    Ref<Label> textGemSpent;
    OptionalRef<Label> textKeySpent;
    Ref<Label> textKeySpentx10;
    Ref<Label> textGemSpentx10;
    std::vector<Ref<Image>> iconKeys;
    OptionalRef<Node> goNoti;
    OptionalRef<Node> goNoti10;
    OptionalRef<Node> timeRemain;
    GachaType _gachaType = GachaType::CommonSummonSroll;
    bool _bound = false;

    FIELDS(UIShopGacha, buttonFree, buttonKey, buttonGem, buttonKeyx10, buttonGemx10, buttonRate, textGemSpent,
           textKeySpent, textKeySpentx10, textGemSpentx10, iconKeys, goNoti, goNoti10, timeRemain)
};

// The panel as the home page places it.
class UIShopGachaCommanderCommon : public UIShopGacha {
    FIELDS(UIShopGachaCommanderCommon)
};

// The pity track of one type: the next milestone's reward, the points towards it and its claim.
class UIPitySystemGacha : public Component {
public:
    void SetData(GachaType gachaType);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<UIBaseItem> icon;
    Ref<Image> imageProcess;
    Ref<Label> textProcess;
    Ref<Button> buttonClick;
    std::vector<Ref<Node>> goCanClaim;
    GachaType _gachaType = GachaType::CommonSummonSroll;
    bool _bound = false;

    FIELDS(UIPitySystemGacha, icon, imageProcess, textProcess, buttonClick, goCanClaim)
};

class UIHomeGacha : public BaseTab {
public:
    static constexpr std::array<GachaType, 2> HeroGacha = {GachaType::CommonSummonSroll, GachaType::SummonSroll};
    static constexpr std::array<GachaType, 2> GearGacha = {GachaType::SilverKey, GachaType::GoldKey};

    void OnShow(const std::any& showParam) override;
    void Refresh() override;
    void SetData();
    void OnClickButtonHeroGacha();
    void OnClickButtonGearGacha();

    GachaType currentType() const;
    bool isHeroGacha() const { return _isHeroGacha; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickTab(int index);
    void Step(int by);
    void OnChanged(const std::any&) { Refresh(); }

    Ref<Node> goHero;
    Ref<Image> imageGate;
    Ref<Image> imageHead;
    std::vector<Sprite> spritesGate; // By the index in the hero list.
    std::vector<Sprite> spritesHead;
    Ref<Node> goGear;
    Ref<Image> imageGround;
    Ref<PuppetGraphic> skeletonGear;
    std::vector<Sprite> spritesGroundGear; // By the index in the gear list.
    std::vector<std::string> skeletonDataAssets;
    Ref<Node> goFxNormal;
    Ref<Node> goFxGold;
    std::vector<Ref<UIGachaButton>> buttonTabs;
    Ref<UIShopGacha> gachaCommanderCommon;
    Ref<UIPitySystemGacha> pitySystem;
    Ref<Node> goLevel;
    Ref<Label> textLevel;
    Ref<Label> textExp;
    Ref<Node> expProcess;
    Ref<UIBaseButton> buttonHeroGacha;
    Ref<UIBaseButton> buttonGearGacha;
    Ref<Button> buttonNext;
    Ref<Button> buttonBack;
    Ref<UIBaseButton> buttonHeroShop;
    bool _isHeroGacha = true;
    int _indexGachaType = 0;

    FIELDS(UIHomeGacha, goHero, imageGate, imageHead, spritesGate, spritesHead, goGear, imageGround, skeletonGear,
           spritesGroundGear, skeletonDataAssets, goFxNormal, goFxGold, buttonTabs, gachaCommanderCommon, pitySystem,
           goLevel, textLevel, textExp, expProcess, buttonHeroGacha, buttonGearGacha, buttonNext, buttonBack,
           buttonHeroShop)
};

} // namespace ostrabay
