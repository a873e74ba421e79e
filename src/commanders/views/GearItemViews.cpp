#include "commanders/views/GearItemViews.h"

#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/windows/UICommanderListStat.h"
#include "data/gear/GearItemCSV.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Enum.h"
#include "engine/scene/Template.h"
#include "foundation/format/ColorText.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {

void UIGear::SetData(const BaseItem& data, const std::any& controller) {
    IBaseItem::SetData(data, controller);
    // A gear is always one piece.
    SetActiveAmount(false);
    const auto* given = std::any_cast<GearItemController*>(&controller);
    _controller = given && *given ? *given : Shortcut::Gear().GetGear(data.Id);
    // A reward that only looks like an owned gear is not that gear.
    if (_controller && data.IdString && _controller->GearId() != *data.IdString)
        _controller = nullptr;
    Refresh();
}

void UIGear::Refresh() {
    RarityID rarity{};
    int star = 0;
    const GearItemRowCSV* row = nullptr;
    if (_controller && _controller->UserData()) {
        Attach();
        rarity = _controller->UserData()->rarity().rarityID();
        star = _controller->UserData()->rarity().nStar();
        row = _controller->Config();
    } else {
        rarity = static_cast<RarityID>(_data.Value);
        row = _data.IdString ? GearHelper::GetGearConfig(*_data.IdString) : nullptr;
    }
    const int rarityIndex = static_cast<int>(rarity);
    if (Image* tint = glow.get(); tint && rarityIndex >= 0 && rarityIndex < static_cast<int>(colorGlows.size()))
        tint->SetColor(colorGlows[rarityIndex]);
    if (Image* classIcon = rarityClass.get()) {
        classIcon->node().SetActive(row != nullptr);
        if (row)
            classIcon->SetSprite(Sprite::Find(UICommanderListStat::ClassIcon(row->defenderClassID)));
    }
    SetRarity(rarity);
    SetStat(star);
    RefreshNotiMerge();
}

void UIGear::SetRarity(RarityID rarityID) {
    if (Image* frame = background.get()) {
        Sprite ground = IsDeclared(rarityID) ? UIUtil::GetBackgroundRaritySquare(rarityID) : Sprite();
        frame->SetSprite(ground ? std::move(ground) : RarityBackground(static_cast<int>(rarityID)));
    }
}

void UIGear::SetStat(int star) {
    for (int index = 0; index < static_cast<int>(stars.size()); ++index)
        if (Node* node = stars[index].get())
            node->SetActive(index < star);
}

void UIGear::RefreshNotiMerge() {
    if (Node* badge = noti.get())
        badge->SetActive(_controller && CanShowNotiMerge && _controller->CanMerge);
}

void UIGear::SetCanNotiMerge(bool canNotiMerge) {
    CanShowNotiMerge = canNotiMerge;
    RefreshNotiMerge();
}

bool UIGear::SetBlack(bool isBlack) {
    for (const Ref<Node>& part : black)
        if (Node* node = part.get())
            node->SetActive(isBlack);
    return true;
}

void UIGear::OnEnable() {
    // Shown again after the progress was loaded anew (a cloud copy), a card may hold a model of the registry before,
    // which is gone: the registry now holds another for the gear, or none, and the card's next data brings that.
    if (_controller && _controller != Shortcut::Gear().GetGear(data().Id))
        _controller = nullptr;
    if (_controller)
        Attach();
}

// A card listens once to each model it has shown, and answers only while it is on screen and still shows that model.
void UIGear::Attach() {
    if (!_controller)
        return;
    GearItemController* model = _controller;
    model->OnRefresh.RemoveAll(this);
    model->OnRefresh.Add(this, [this, model] {
        if (node().activeInHierarchy() && _controller == model)
            Refresh();
    });
}

void UIGearMaterial::SetData(const BaseItem& data, const std::any& controller) {
    IBaseItem::SetData(data, controller);
    if (Image* frame = background.get())
        frame->SetColor(PelsoExtensions::GetColor(data.Id));
}

REGISTER_COMPONENT(UIGear);
REGISTER_COMPONENT(UIGearMaterial);

} // namespace ostrabay
