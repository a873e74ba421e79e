/*
 * Fills the two windows of drop chances from the gacha config. For heroes, RatesCommanderWindow
 * keeps the summon type and shows either the event list or UICommanderSummon, which pages through
 * the levels and gives each slot to a UIRateCommander block. For gear, UIListRateGroup pairs
 * rarities with table rows, leaves out rows without a chance and fills one group for each that
 * remains. Inside these blocks the cells are fixed in number: spare cells are hidden, and entries
 * past the last cell are not shown.
 */
#include "shop/summon/RatesWindows.h"

#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/services/ConfigQueries.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/NumberText.h"
#include "shop/gacha/GachaController.h"
#include "shop/summon/UIHomeGacha.h"
#include "state/progress/GachaProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"

#include <algorithm>

namespace ostrabay {
namespace {

GachaConfig* Gacha() {
    GameConfig* config = Shortcut::Config();
    return config ? &config->Gacha() : nullptr;
}

std::string TwoDecimals(float rate) {
    return Format("{0:0.00}%", rate);
}

// Whether the second hero event is the one showing, for the event summon's table.
bool IsEventHero2Shown() {
    return Shared<ConfigQueries>().IsEventHero2Shown();
}

} // namespace

// -- Hero rates ---------------------------------------------------------------------------------------------------

void UICommanderRarityItem::SetData(int rarity, float rate) {
    // A rarity without a sprite leaves the picture as it was, while the name, rate and colour are
    // still set.
    if (rarity >= 0 && rarity < static_cast<int>(spriteRarity.size()))
        image->SetSprite(spriteRarity[static_cast<size_t>(rarity)]);
    textName->SetText(TermHelper::Rarity(static_cast<HeroRarityID>(rarity)));
    textRate->SetText(PelsoExtensions::GetPercent(rate));
    textRate->SetColor(PelsoExtensions::GetHeroColor(rarity));
}

std::string UIRateCommanderItem::AmountText(int quantity, int quantityMax) {
    // Two positive bounds give a range: 20 and 50 show both ends with a dash, 20 and 20 a single
    // number. If either is zero, the larger one stands alone, so 20 and 0 show 20.
    if (quantity > 0 && quantityMax > 0)
        return quantity == quantityMax
                   ? NumberExtensions::FormatNumber(quantity, 1)
                   : NumberExtensions::FormatNumber(quantity, 1) + "-" + NumberExtensions::FormatNumber(quantityMax, 1);
    return NumberExtensions::FormatNumber(std::max(quantity, quantityMax), 1);
}

void UIRateCommanderItem::SetData(const RandomRewardItem& reward) {
    // The item is built with at least 1 piece even when the config gives 0. Its own amount is
    // switched off below, and the text beside it uses the config's real bounds.
    BaseItem shown(reward.rewardType, std::max(reward.quantity, 1), reward.rewardId, reward.value, reward.idString);
    item->SetData(shown);
    item->SetActiveAmount(false);
    textName->SetText(TermHelper::GetName(shown));
    textRate->SetText(TwoDecimals(reward.rate));
    if (textAmount)
        textAmount->SetText(AmountText(reward.quantity, reward.quantityMax));
}

// Joins entries of the same id and type into one row, in the order in which they first appear. Two
// entries of 10 to 20 and 5 to 10 become one of 15 to 30. The list is searched for each entry,
// which suits the short lists shown here.
std::vector<RandomRewardItem> UIRateCommander::Merge(const std::vector<RandomRewardItem>& rewards) {
    std::vector<RandomRewardItem> merged;
    for (const RandomRewardItem& reward : rewards) {
        const auto same = std::ranges::find_if(merged, [&](const RandomRewardItem& each) {
            return each.rewardId == reward.rewardId && each.rewardType == reward.rewardType;
        });
        if (same == merged.end()) {
            merged.push_back(reward);
            continue;
        }
        same->quantity += reward.quantity;
        same->quantityMax += reward.quantityMax;
    }
    return merged;
}

void UIRateCommander::SetData(const HeroGachaConfig& config) {
    GachaConfig* gacha = Gacha();
    std::vector<RandomRewardItem> rewards;
    // A slot whose item is not a random pool leaves the list empty, so the block takes its low
    // height and hides its cells.
    if (gacha && gacha->random && config.item.rewardType == RewardID::Random)
        rewards = Merge(gacha->random->GetRandom(config.item.rewardId).rewards);
    const int count = static_cast<int>(rewards.size());
    // Up to 3 rewards use the first height and 4 or more the second. This must change together
    // with the test for item2 below, which switches at the same count.
    const float height = count < 4 ? heigh1 : heigh2;
    // The outer frame stays 56 units taller than the content whichever height is chosen, and both
    // keep their width.
    rectTransform->SetSize({rectTransform->size().x, height + 56});
    rectTransformContent->SetSize({rectTransformContent->size().x, height});
    item2->SetActive(count > 3);
    for (int index = 0; index < static_cast<int>(rateItems.size()); ++index) {
        UIRateCommanderItem& item = *rateItems[static_cast<size_t>(index)];
        item.node().SetActive(index < count);
        if (index < count)
            item.SetData(rewards[static_cast<size_t>(index)]);
    }
}

void UICommanderSummon::OnCreate() {
    buttonBack->onClick.Add(this, [this] {
        // Stops at the first level, which has index 0.
        _level = std::max(_level - 1, 0);
        Refresh();
    });
    buttonNext->onClick.Add(this, [this] {
        const GachaConfig* gacha = Gacha();
        // Without a config one level is assumed, which keeps the index at 0. With 5 levels the
        // index stops at 4.
        const int levels = gacha ? static_cast<int>(gacha->levelGacha.size()) : 1;
        _level = std::min(_level + 1, std::max(levels - 1, 0));
        Refresh();
    });
}

void UICommanderSummon::SetData(GachaType gachaType) {
    _gachaType = gachaType;
    const GachaController* controller = FindGacha(gachaType);
    // Opens on the level the player has reached. From there the arrows move this copy alone, so
    // looking at other levels leaves the progress untouched.
    _level = controller ? controller->UserData().level : 0;
    Refresh();
}

void UICommanderSummon::Refresh() {
    GachaConfig* gacha = Gacha();
    if (!gacha)
        return;
    const int levels = static_cast<int>(gacha->levelGacha.size());
    // The level may come from the progress or from another summon type, so it is brought into the
    // table's range. With an empty table levels - 1 is -1, and std::clamp needs an upper bound no
    // lower than its lower one, hence the inner max.
    _level = std::clamp(_level, 0, std::max(levels - 1, 0));
    // Levels count from 0 inside and from 1 on screen.
    textLevel->SetText(TermHelper::Level(_level + 1));
    const GachaHeroRarityLevelConfig* odds = gacha->GetRarityLevelConfig(_gachaType, _level);
    // Reads a missing table or a list that is too short as 0, so the loops below can run over the
    // cells without checking lengths.
    const auto at = [](const std::vector<float>* list, size_t index) {
        return list && index < list->size() ? (*list)[index] : 0.0f;
    };
    // A cell's position is its rarity, so the cells must be placed in the order of the rarity
    // values.
    for (size_t index = 0; index < rarityItems.size(); ++index)
        rarityItems[index]->SetData(static_cast<int>(index), at(odds ? &odds->ratesRarity : nullptr, index));
    for (size_t index = 0; index < textTotalRate.size(); ++index)
        textTotalRate[index]->SetText(PelsoExtensions::GetPercent(at(odds ? &odds->rateHero : nullptr, index)));
    const std::vector<HeroGachaConfig> slots = gacha->GetHeroConfig(_gachaType, _level);
    for (size_t index = 0; index < rateCommanders.size(); ++index) {
        UIRateCommander& block = *rateCommanders[index];
        block.node().SetActive(index < slots.size());
        if (index < slots.size())
            block.SetData(slots[index]);
    }
    buttonBack->node().SetActive(_level > 0);
    // With 5 levels Next shows on indices 0 to 3 and Back on 1 to 4; a single level shows neither.
    buttonNext->node().SetActive(_level < levels - 1);
}

void RatesCommanderWindow::OnCreate() {
    WindowOf::OnCreate();
    buttonCommon->AddListener(Callback<>(this, [this] {
        _gachaType = GachaType::CommonSummonSroll;
        Refresh();
    }));
    buttonSpecial->AddListener(Callback<>(this, [this] {
        _gachaType = GachaType::SummonSroll;
        Refresh();
    }));
}

void RatesCommanderWindow::OnShow(const std::any& showParam) {
    WindowOf::OnShow(showParam);
    // Without a parameter the window keeps the type it showed last.
    if (const GachaType* type = ParamOf(showParam))
        _gachaType = *type;
    Refresh();
}

void RatesCommanderWindow::Refresh() {
    const bool event = _gachaType == GachaType::EventSummonSroll;
    goSummon->SetActive(!event);
    goEventSummon->SetActive(event);
    // The common and special summons share one panel and differ only in the type passed on, which
    // also marks the active tab. The event summon has no levels to page through and goes on to its
    // own list.
    if (!event) {
        commanderSummon->SetData(_gachaType);
        buttonCommon->SetActiveButton(_gachaType == GachaType::CommonSummonSroll);
        buttonSpecial->SetActiveButton(_gachaType == GachaType::SummonSroll);
        return;
    }
    const GachaConfig* gacha = Gacha();
    if (!gacha)
        return;
    // The event rates are lists made for display in the config, so they are shown row by row,
    // without the merging that the hero blocks do.
    const std::vector<RandomRewardItem>& rates = IsEventHero2Shown() ? gacha->uiRateEventHero2 : gacha->uiRateEventHero;
    for (size_t index = 0; index < eventSummonRateItems.size(); ++index) {
        UIRateCommanderItem& item = *eventSummonRateItems[index];
        item.node().SetActive(index < rates.size());
        if (index < rates.size())
            item.SetData(rates[index]);
    }
}

// -- Gear rates ---------------------------------------------------------------------------------------------------

void UIRateItem::SetData(const BaseItem& gear, RarityID rarity, const std::string& rate) {
    BaseItem shown = gear;
    // The same gear list serves every rarity group, so the rarity is set on a copy here and the
    // shared list stays unchanged.
    shown.Value = static_cast<int>(rarity);
    item->SetData(shown);
    item->SetActiveAmount(false);
    textRate->SetText(rate);
}

std::string UIRateGroupItem::GearRate(float groupRate, int count) {
    // The group's chance is split evenly over its gear: 20 percent over 8 pieces gives 2.50% each.
    // An empty group gives 0 instead of dividing by zero.
    return TwoDecimals(count > 0 ? groupRate / static_cast<float>(count) : 0.0f);
}

void UIRateGroupItem::SetData(RarityID rarity, const GearGachaConfig& config, const std::vector<BaseItem>& gears) {
    const auto index = static_cast<size_t>(rarity);
    textRarity->SetText(TermHelper::Rarity(rarity));
    textRarity->SetColor(PelsoExtensions::GetColor(static_cast<int>(rarity)));
    if (index < spriteRarity.size())
        imageRarity->SetSprite(spriteRarity[index]);
    textTitle->SetText(TermHelper::Translate("ui/rate_window_title", {Format("{0:0.00}", config.rate)}));
    // Divided by the number of gears and not of cells, so the chance stays right even when there
    // are fewer cells than gears.
    const std::string each = GearRate(config.rate, static_cast<int>(gears.size()));
    for (size_t slot = 0; slot < items.size(); ++slot) {
        UIRateItem& item = *items[slot];
        item.node().SetActive(slot < gears.size());
        if (slot < gears.size())
            item.SetData(gears[slot], rarity, each);
    }
}

void UIListRateGroup::SetData(GachaType gachaType) {
    _items.clear();
    _configs.clear();
    GameConfig* config = Shortcut::Config();
    if (!config)
        return;
    const std::span<const GearGachaConfig> table = config->Gacha().GetGachaConfigs(gachaType);
    // Copied out of the config, because Reload removes rows from this list and the span is only a
    // view of the config's own.
    _configs.assign(table.begin(), table.end());
    for (const GearItemRowCSV* gear : config->Gears().GearItem().GetDrawableGear())
        _items.push_back(BaseItem(RewardID::Gear, 1, 0, 0, gear->GearID));
}

void UIListRateGroup::Reload() {
    _datas.clear();
    for (const RarityID rarity : EnumValues<RarityID>())
        _datas.push_back(rarity);
    // Group i pairs the i-th rarity with the i-th row of the table, which holds one row a rarity in that order.
    const size_t shared = std::min(_datas.size(), _configs.size());
    // Both lists are cut to the shorter length, so that one index is valid in each of them.
    _datas.resize(shared);
    _configs.resize(shared);
    // Runs backwards, so an erase shifts only rows already visited, and the test before the
    // decrement ends the unsigned index at 0 without wrapping. Rates of 60, 0 and 40 lose the
    // middle row in both lists, and the third rarity still stands beside its 40.
    for (size_t index = shared; index-- > 0;)
        if (_configs[index].rate <= 0) {
            _datas.erase(_datas.begin() + static_cast<std::ptrdiff_t>(index));
            _configs.erase(_configs.begin() + static_cast<std::ptrdiff_t>(index));
        }
    SetCountData(static_cast<int>(_datas.size()));
    RefreshCellList(0, true);
}

void UIListRateGroup::SetDataItem(Node& row, int index) {
    // Reload leaves both lists equally long, so a single range test covers the two lookups below.
    if (index < 0 || index >= static_cast<int>(_datas.size()))
        return;
    if (UIRateGroupItem* cell = row.GetComponent<UIRateGroupItem>())
        cell->SetData(_datas[static_cast<size_t>(index)], _configs[static_cast<size_t>(index)], _items);
}

void RatesWindow::OnShow(const std::any& showParam) {
    WindowOf::OnShow(showParam);
    if (const GachaType* type = ParamOf(showParam))
        listRateGroup->SetData(*type);
    listRateGroup->Reload();
}

REGISTER_COMPONENT(UICommanderRarityItem);
REGISTER_COMPONENT(UIRateCommanderItem);
REGISTER_COMPONENT(UIRateCommander);
REGISTER_COMPONENT(UICommanderSummon);
REGISTER_COMPONENT(RatesCommanderWindow);
REGISTER_COMPONENT(UIRateItem);
REGISTER_COMPONENT(UIRateGroupItem);
REGISTER_COMPONENT(UIListRateGroup);
REGISTER_COMPONENT(RatesWindow);

} // namespace ostrabay
