// The purchase confirmation: what is bought, its price, and OK or close. The window spends and grants nothing: the
// caller's callback does.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Signal.h"
#include "ui/window/Window.h"

#include <string>

namespace ostrabay {

class Button;
class Image;
class Label;

struct BuyItemData {
    std::string title; // Empty reads "Confirm purchase".
    std::string description;
    BaseItem itemReward;
    BaseItem itemSpent;
    Callback<> onBuyItem;
    Callback<> onClose;
};

class BuyItemWindow : public Window {
public:
    // Shows the window with that offer.
    void SetData(BuyItemData data);
    void OnClickButtonClose() override;

protected:
    void OnCreate() override;

private:
    void OnClickOk();

    Ref<Label> textTitle;
    Ref<Label> textDescription;
    Ref<Label> textBuy;
    Ref<Image> icon;
    Ref<Button> buttonOk;
    BuyItemData _data;

    FIELDS(BuyItemWindow, textTitle, textDescription, textBuy, icon, buttonOk)
};

} // namespace ostrabay
