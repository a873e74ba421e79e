// The icon view of an item: its icon, its amount and its rarity frame. Views of their own kinds (commanders, gear)
// derive from it and override what they draw differently.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <any>

namespace ostrabay {

class IBaseItem : public Component {
public:
    // `controller` is whatever the slot's owner passes on, such as a gear's controller.
    virtual void SetData(const BaseItem& data, const std::any& controller);
    // Whether the view greys itself; the slot lays its own grey overlay over the others.
    virtual bool SetBlack(bool) { return false; }
    // Whether the view shows the selection itself.
    virtual bool SetSelect(bool) { return false; }
    virtual void SetCanNotiMerge(bool) {}
    virtual void SetCanNotiUpgrade(bool) {}
    virtual void PlayFxWaiting() {}
    virtual void StopFxWaiting() {}

    void SetActiveAmount(bool isActive);
    // The largest size that the amount may shrink from.
    void SetSizeText(float sizeMax);
    // The canvas has no materials: a greyed background stands for the dark one.
    void SetGreyBackground(bool isGrey);

    const BaseItem& data() const { return _data; }
    Image* icon() const { return icon_.get(); }

    // The rarity frame of a rarity: grey, green, blue, purple, orange, red.
    static Sprite RarityBackground(int rarity);

protected:
    BaseItem _data;
    OptionalRef<Image> icon_;
    OptionalRef<Label> textAmount;
    OptionalRef<Image> background;

    FIELDS(IBaseItem, icon_, textAmount, background)
};

} // namespace ostrabay
