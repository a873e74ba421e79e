#include "home/menu/UIMainMenuGroup.h"

#include "data/Constant.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {

void UIMainMenuGroup::OnCreate() {
    buttonScroll->onClick.Add(this, &UIMainMenuGroup::OnClickButton);
}

void UIMainMenuGroup::Refresh() {
    if (!_isInit) {
        // Once: the buttons are the same for the life of the page, whether their features are open or not.
        GoButtons = node().GetComponentsInChildren<UIBaseButton>(true);
        _isInit = true;
    }
    const int shown = static_cast<int>(std::ranges::count_if(
        GoButtons, [](const UIBaseButton* button) { return button->node().activeInHierarchy(); }));
    imageBg->SetEnabled(shown > 0);
    const int rows = std::min(_isShowMin ? MinCount : MaxCount, shown);
    const float margin = (shown >= 4 && _isShowMin) || (shown >= 6 && !_isShowMin) ? 35.f : 30.f;
    rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, margin + static_cast<float>(rows) * rowHeight});
    goScroll->SetLocalScale(_isShowMin ? Constant::Down : Constant::Up);
    buttonScroll->node().SetActive(shown > MinCount);
}

void UIMainMenuGroup::OnClickButton() {
    _isShowMin = !_isShowMin;
    Refresh();
}

REGISTER_COMPONENT(UIMainMenuGroup);

} // namespace ostrabay
