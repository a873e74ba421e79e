// The card views of gear in item slots: a gear card (rarity ground and glow, class, stars, merge badge) and the card
// of a merge material, whose id is its rarity.
#pragma once

#include "commanders/gear/GearItemController.h"
#include "data/ids/RarityID.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "ui/items/IBaseItem.h"

#include <vector>

namespace ostrabay {

class GearItemController;

class UIGear : public IBaseItem {
public:
    // `controller` may be a `GearItemController*`; else the owned gear of the item's save id, if any.
    void SetData(const BaseItem& data, const std::any& controller) override;
    bool SetBlack(bool isBlack) override;
    void SetCanNotiMerge(bool canNotiMerge) override;

    void Refresh();
    void RefreshNotiMerge();
    void SetRarity(RarityID rarityID);
    void SetStat(int star);

    bool CanShowNotiMerge = false;
    GearItemController* controller() const { return _controller; }

protected:
    void OnEnable() override;

private:
    void Attach();

    OptionalRef<Image> rarityClass;
    std::vector<Ref<Node>> stars;
    std::vector<Ref<Node>> black;
    OptionalRef<Node> noti;
    OptionalRef<Image> glow;
    // One per rarity id, 0 to 5.
    std::vector<Color> colorGlows;

    Ref<GearItemController> _controller;

    FIELDS(UIGear, rarityClass, stars, black, noti, glow, colorGlows)
};

class UIGearMaterial : public IBaseItem {
public:
    void SetData(const BaseItem& data, const std::any& controller) override;
};

} // namespace ostrabay
