#include "home/popups/RewardWindow.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

constexpr size_t MostInRow = 4;
// Past this many the grid opens at its middle, so that the player sees that it scrolls.
constexpr size_t MostFromTop = 8;

} // namespace

void RewardWindow::ShowRewards(const std::vector<BaseItem>& items, OnClose onClose) {
    _rewards = items;
    // A gear shown here is a preview: with no id, a tap shows the plain tooltip instead of a gear of the bag.
    for (BaseItem& item : _rewards)
        if (item.Type == RewardID::Gear)
            item.Id = 0;
    _onClose = std::move(onClose);
    if (UIManager* ui = Shortcut::UI(); ui && !IsOpen())
        ui->RequestOpenWindow(WindowID::Reward);
    const bool isRow = _rewards.size() <= MostInRow;
    rewardItemLess->node().SetActive(isRow);
    scrollRect->node().SetActive(!isRow);
    (isRow ? rewardItemLess : rewardItemMore)->SetData(_rewards);
    // The grid must have its size before the view can be placed on it.
    Layout::Rebuild(scrollRect->node());
    scrollRect->SetNormalizedPosition({0, _rewards.size() > MostFromTop ? 0.5f : 0.f});
    Shared<UIServices>().PlaySound(&UISoundConfig::showRewardsPopup);
}

void RewardWindow::OnHide() {
    Window::OnHide();
    if (const OnClose onClose = std::exchange(_onClose, {}))
        onClose(_rewards);
}

REGISTER_COMPONENT(RewardWindow);

} // namespace ostrabay
