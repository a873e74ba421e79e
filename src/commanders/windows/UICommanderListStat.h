// The commander's name, class, stars, level, power and main stats, as the commander screens show them.
#pragma once

#include "commanders/windows/UIStars.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIBaseButton.h"

#include <string>
#include <vector>

namespace ostrabay {

class CommanderController;

class UICommanderListStat : public Component {
public:
    // The sprite of a class's icon.
    static std::string ClassIcon(DefenderClassID classID);

    void SetData(CommanderController* controller);
    void Refresh();
    // The flash over the stats after a level raise.
    void PlayFxLevelUpStat();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> textName;
    OptionalRef<Label> textClass;
    OptionalRef<Image> iconClass;
    OptionalRef<UIStars> stars;
    // Health, attack and defence, in that order.
    std::vector<Ref<Label>> stats;
    Ref<Label> statLevel;
    Ref<Label> statPower;
    // Opens the full stat list.
    OptionalRef<UIBaseButton> buttonCommanderDetails;
    OptionalRef<CanvasGroup> animatorLevelUpStat;
    Tween _flash;
    Ref<CommanderController> _controller;

    FIELDS(UICommanderListStat, textName, textClass, iconClass, stars, stats, statLevel, statPower,
           buttonCommanderDetails, animatorLevelUpStat)
};

} // namespace ostrabay
