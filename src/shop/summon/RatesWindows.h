// The drop rates of a gacha type, read from the gacha config: the summons' rarities, slots and reward tables at each
// gacha level, the event summon's table, and the gear chests' rarities with the share of each gear in its group.
#pragma once

#include "data/gacha/GachaConfig.h"
#include "data/ids/GachaType.h"
#include "engine/draw/Sprite.h"
#include "ui/items/BaseCellList.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/WindowOf.h"

#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class RectTransform;
class UIBaseItem;

template <>
struct WindowParam<WindowID::RatesCommander> {
    using Type = GachaType;
};

template <>
struct WindowParam<WindowID::Rates> {
    using Type = GachaType;
};

// One hero rarity: its mark, name and rate in its colour.
class UICommanderRarityItem : public Component {
public:
    void SetData(int rarity, float rate);

private:
    Ref<Image> image;
    Ref<Label> textName;
    Ref<Label> textRate;
    std::vector<Sprite> spriteRarity; // By HeroRarityID.

    FIELDS(UICommanderRarityItem, image, textName, textRate, spriteRarity)
};

// One reward of a table: its card, name, rate and amount.
class UIRateCommanderItem : public Component {
public:
    void SetData(const RandomRewardItem& reward);

    // "3" for an amount of 3, "1-5" for one of 1 to 5.
    static std::string AmountText(int quantity, int quantityMax);

private:
    Ref<UIBaseItem> item;
    Ref<Label> textName;
    Ref<Label> textRate;
    OptionalRef<Label> textAmount;

    FIELDS(UIRateCommanderItem, item, textName, textRate, textAmount)
};

// The reward table of one hero slot, as one or two rows of items.
class UIRateCommander : public Component {
public:
    // The table's entries with those of the same reward merged into the first: amounts summed, its rate kept.
    static std::vector<RandomRewardItem> Merge(const std::vector<RandomRewardItem>& rewards);

    void SetData(const HeroGachaConfig& config);

private:
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> rectTransformContent;
    Ref<Node> item2;
    std::vector<Ref<UIRateCommanderItem>> rateItems;
    float heigh1 = 244;
    float heigh2 = 436;

    FIELDS(UIRateCommander, rectTransform, rectTransformContent, item2, rateItems, heigh1, heigh2)
};

// The rates of one hero type at one gacha level, with a level selector.
class UICommanderSummon : public Component {
public:
    void SetData(GachaType gachaType);
    void Refresh();

    int level() const { return _level; }

protected:
    void OnCreate() override;

private:
    Ref<Label> textLevel;
    Ref<Button> buttonBack;
    Ref<Button> buttonNext;
    std::vector<Ref<UICommanderRarityItem>> rarityItems;
    std::vector<Ref<Label>> textTotalRate; // By hero slot.
    std::vector<Ref<UIRateCommander>> rateCommanders;
    GachaType _gachaType = GachaType::CommonSummonSroll;
    int _level = 0;

    FIELDS(UICommanderSummon, textLevel, buttonBack, buttonNext, rarityItems, textTotalRate, rateCommanders)
};

class RatesCommanderWindow : public WindowOf<WindowID::RatesCommander> {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<Node> goSummon;
    Ref<Node> goEventSummon;
    Ref<UICommanderSummon> commanderSummon;
    std::vector<Ref<UIRateCommanderItem>> eventSummonRateItems;
    Ref<UIBaseButton> buttonCommon;
    Ref<UIBaseButton> buttonSpecial;
    GachaType _gachaType = GachaType::CommonSummonSroll;

    FIELDS(RatesCommanderWindow, goSummon, goEventSummon, commanderSummon, eventSummonRateItems, buttonCommon,
           buttonSpecial)
};

// One gear: its card in the group's frame and its own chance.
class UIRateItem : public Component {
public:
    void SetData(const BaseItem& gear, RarityID rarity, const std::string& rate);

private:
    Ref<UIBaseItem> item;
    Ref<Label> textRate;

    FIELDS(UIRateItem, item, textRate)
};

// One rarity of a chest: its name and mark, the group's rate, and every gear that it may give.
class UIRateGroupItem : public Component {
public:
    // The chance of one gear of a group of `count`, as it is printed: the group's rate shared among them.
    static std::string GearRate(float groupRate, int count);

    void SetData(RarityID rarity, const GearGachaConfig& config, const std::vector<BaseItem>& items);

private:
    Ref<Label> textRarity;
    Ref<Image> imageRarity;
    Ref<Label> textTitle;
    std::vector<Ref<UIRateItem>> items;
    std::vector<Sprite> spriteRarity; // By RarityID.

    FIELDS(UIRateGroupItem, textRarity, imageRarity, textTitle, items, spriteRarity)
};

// The chest's rarity groups, those of no chance left out.
class UIListRateGroup : public BaseCellList {
public:
    void SetData(GachaType gachaType);
    void Reload();

    const std::vector<RarityID>& groups() const { return _datas; }

protected:
    void SetDataItem(Node& row, int index) override;

private:
    std::vector<GearGachaConfig> _configs;
    std::vector<RarityID> _datas;
    std::vector<BaseItem> _items;

    FIELDS(UIListRateGroup)
};

class RatesWindow : public WindowOf<WindowID::Rates> {
protected:
    void OnShow(const std::any& showParam) override;

private:
    Ref<UIListRateGroup> listRateGroup;

    FIELDS(RatesWindow, listRateGroup)
};

} // namespace ostrabay
