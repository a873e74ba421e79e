// The detail window's star page: the current and the next star of the selected commander, and the price between.
#pragma once

#include "commanders/windows/UIStars.h"
#include "ui/items/UIListSpentItem.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UICommanderStarTab : public BaseTab {
public:
    void Refresh() override;
    void OnClickStarUp();
    void OnRefresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Node> go0Star;
    Ref<Node> goMaxStar;
    Ref<Node> goStarUp;
    OptionalRef<Node> goStarEmpty;
    Ref<UIStars> starInput;
    Ref<UIStars> starOutput;
    Ref<UIListSpentItem> listSpentItem;
    Ref<UIBaseButton> buttonStarUp;
    OptionalRef<Node> goFxStarUp;

    FIELDS(UICommanderStarTab, go0Star, goMaxStar, goStarUp, goStarEmpty, starInput, starOutput, listSpentItem,
           buttonStarUp, goFxStarUp)
};

} // namespace ostrabay
