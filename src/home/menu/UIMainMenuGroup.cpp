#include "home/menu/UIMainMenuGroup.h"

#include "data/Constant.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {
namespace {

constexpr float ArrowAir = 16; // Canvas units between the fold arrow and what the group stops short of.

} // namespace

void UIMainMenuGroup::OnCreate() {
    buttonScroll->onClick.Add(this, &UIMainMenuGroup::OnClickButton);
}

void UIMainMenuGroup::Refresh() {
    if (!_isInit) {
        // Once: the buttons are the same for the life of the page, whether their features are open or not.
        GoButtons = RefsTo(node().GetComponentsInChildren<UIBaseButton>(true));
        _scroll = node().GetComponentInChildren<ScrollView>(true);
        _isInit = true;
    }
    const int shown = static_cast<int>(std::ranges::count_if(
        LiveOnly(GoButtons), [](const UIBaseButton* button) { return button->node().activeInHierarchy(); }));
    imageBg->SetEnabled(shown > 0);
    const float margin = (shown >= 4 && _isShowMin) || (shown >= 6 && !_isShowMin) ? 35.f : 30.f;
    _rows = std::min(_isShowMin ? MinCount : RowsThatFit(MaxCount, margin), shown);
    rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, margin + static_cast<float>(_rows) * rowHeight});
    goScroll->SetLocalScale(_isShowMin ? Constant::Down : Constant::Up);
    buttonScroll->node().SetActive(shown > MinCount);
    // Unfolded where not all fit, it shows the last ones; a drag brings back the others.
    if (_scroll)
        _scroll->SetOffset({0, _isShowMin ? 0.f : static_cast<float>(shown - _rows) * rowHeight});
}

int UIMainMenuGroup::RowsThatFit(int wanted, float margin) const {
    if (!bottomLimit || wanted <= 1)
        return wanted;
    // World heights to the group's own units, which its rows are measured in.
    const auto group = rectTransform->worldCorners();
    const float worldHeight = group[1].y - group[0].y;
    if (worldHeight <= 0)
        return wanted;
    const float units = rectTransform->size().y / worldHeight;
    const float limitTop = bottomLimit->worldCorners()[1].y;
    // The arrow hangs below the backdrop, and keeps a little air above the limit.
    const auto& arrow = buttonScroll->node().RequireComponent<RectTransform>();
    const float below = std::abs(arrow.anchoredPosition().y) + arrow.size().y + ArrowAir;
    const float room = (group[1].y - limitTop) * units - below - margin;
    return std::clamp(static_cast<int>(room / rowHeight), 1, wanted);
}

void UIMainMenuGroup::OnClickButton() {
    _isShowMin = !_isShowMin;
    Refresh();
}

REGISTER_COMPONENT(UIMainMenuGroup);

} // namespace ostrabay
