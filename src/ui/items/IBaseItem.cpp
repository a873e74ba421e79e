/*
 * Draws an item into whichever of icon, amount label and frame the view has. SetData does the
 * whole drawing and may be called again for another item; the other setters adjust single parts
 * afterwards.
 */
#include "ui/items/IBaseItem.h"

#include "data/items/UIRewardConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/format/NumberText.h"
#include "ui/UIServices.h"

#include <algorithm>
#include <array>

namespace ostrabay {

Sprite IBaseItem::RarityBackground(int rarity) {
    static constexpr std::array Names = {"grey", "green", "blue", "purple", "orange", "red"};
    // Rarities out of range take the nearest end: -1 gives grey and 9 gives red. The size is cast
    // to int so that negative values compare correctly.
    const auto index = static_cast<size_t>(std::clamp(rarity, 0, static_cast<int>(Names.size()) - 1));
    return Sprite::Find(std::string("kit/slot_") + Names[index]);
}

void IBaseItem::SetData(const BaseItem& data, const std::any&) {
    _data = data;
    if (Image* image = icon_.get())
        image->SetSprite(Shared<UIServices>().Icon(data));
    if (Image* frame = background.get()) {
        frame->node().SetActive(true);
        // Grey unless something says otherwise. The reward table comes first, then kinds that
        // carry their own rarity override it: gear with Value 3 gets purple whatever the table
        // holds.
        int rarity = 0;
        if (const UIRewardConfig* frames = Shared<UIServices>().rewardFrames)
            if (const BackgroundItemConfig* entry = frames->GetBackgroundItemConfig(data))
                rarity = static_cast<int>(entry->rarityId);
        if (data.Type == RewardID::RandomCommanderCard)
            rarity = data.Id;
        else if (data.Type == RewardID::RandomEquipment || data.Type == RewardID::Gear)
            rarity = data.Value;
        frame->SetSprite(RarityBackground(rarity));
    }
    // These two kinds show no amount. Every SetData decides this anew, so a caller that wants the
    // amount hidden must call SetActiveAmount after it.
    SetActiveAmount(data.Type != RewardID::FrameAvatar && data.Type != RewardID::RemoveAds);
    if (Label* amount = textAmount.get())
        // Short from a thousand on ("2K", "12.5K"): the corner of a slot holds four characters.
        amount->SetText(NumberExtensions::FormatNumber(int64_t{data.Amount}, 1));
}

void IBaseItem::SetActiveAmount(bool isActive) {
    if (Label* amount = textAmount.get())
        amount->node().SetActive(isActive);
}

void IBaseItem::SetSizeText(float sizeMax) {
    if (Label* amount = textAmount.get())
        amount->SetFontSize(sizeMax);
}

void IBaseItem::SetGreyBackground(bool isGrey) {
    if (Image* frame = background.get())
        frame->SetGrey(isGrey);
}

REGISTER_COMPONENT(IBaseItem);

} // namespace ostrabay
