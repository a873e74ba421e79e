// The popup that lists what the player has just received: a row for a few items, a scrolling grid for more.
#pragma once

#include "data/items/BaseItem.h"
#include "ui/window/Window.h"

#include <functional>
#include <vector>

namespace ostrabay {

class ScrollView;
class UIListBaseItem;

class RewardWindow : public Window {
public:
    using OnClose = std::function<void(const std::vector<BaseItem>&)>;

    // Shows a copy of the items; `onClose` receives that copy when the popup closes.
    void ShowRewards(const std::vector<BaseItem>& items, OnClose onClose = {});
    void ShowRewards(const BaseItem& item, OnClose onClose = {}) { ShowRewards(std::vector{item}, std::move(onClose)); }

    const std::vector<BaseItem>& rewards() const { return _rewards; }

protected:
    void OnHide() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<UIListBaseItem> rewardItemMore;
    Ref<UIListBaseItem> rewardItemLess;
    OnClose _onClose;
    std::vector<BaseItem> _rewards;

    FIELDS(RewardWindow, scrollRect, rewardItemMore, rewardItemLess)
};

} // namespace ostrabay
