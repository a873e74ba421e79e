// The detail window's first page: the selected commander's skills, its level-up price and the button that pays it.
#pragma once

#include "commanders/windows/UICommanderListStat.h"
#include "commanders/windows/UICommanderSkillInfo.h"
#include "ui/items/UIListSpentItem.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UICommanderInfoTab : public BaseTab {
public:
    void Refresh() override;
    void OnClickButtonLevelUp();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeCurrency();

    Ref<UIListSpentItem> SpentItems;
    Ref<UIBaseButton> buttonLevelUp;
    OptionalRef<Label> textLevelUp;
    OptionalRef<UICommanderListStat> commanderListStat;
    OptionalRef<UICommanderSkillInfo> commanderSkillInfo;

    FIELDS(UICommanderInfoTab, SpentItems, buttonLevelUp, textLevelUp, commanderListStat, commanderSkillInfo)
};

} // namespace ostrabay
