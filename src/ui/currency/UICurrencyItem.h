// One slot of the currency bar: the owned amount of one currency, kept current, the fly-in effect when a claim of it
// lands, and a plus that leads to the shop page that sells it.
#pragma once

#include "data/ids/RewardID.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <any>

namespace ostrabay {

class UICurrencyItem : public Component {
public:
    void SetData(RewardID rewardID, int id);
    virtual void RefreshUI();

    RewardID rewardID() const { return _rewardID; }
    Image* icon() const { return icon_.get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyChange(const std::any&);
    void OnShowEffectClaim(const std::any& payload);
    void HandleButtonItemShop();
    void UpdateLook();

    Ref<Label> textQuantity;
    Ref<Image> icon_;
    OptionalRef<Button> buttonItem;
    OptionalRef<Button> buttonItemShop;
    RewardID _rewardID = RewardID::Gem;
    int _id = 0;
    bool _autoRefresh = false;
    OptionalRef<Node> goPlus;

    FIELDS(UICurrencyItem, textQuantity, icon_, buttonItem, buttonItemShop, _rewardID, _id, _autoRefresh, goPlus)
};

} // namespace ostrabay
