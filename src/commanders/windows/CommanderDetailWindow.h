// Where the player raises one commander: its stats and its model on the home stage over the level-up, star and gear
// pages, with arrows that step through the commanders of the same group (lineup, owned, not owned) without closing
// the window.
#pragma once

#include "commanders/windows/UICommanderInfoTab.h"
#include "commanders/windows/UICommanderListStat.h"
#include "data/ids/CommanderID.h"
#include "data/ids/TeamChangeFrom.h"
#include "engine/ui/Image.h"
#include "ui/badges/UINoti.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/WindowOf.h"

#include <vector>

namespace ostrabay {

class CommanderController;

template <>
struct WindowParam<WindowID::CommanderDetail> {
    using Type = CommanderController*;
};

class CommanderDetailWindow : public WindowOf<WindowID::CommanderDetail, WindowTab> {
public:
    // The gear page, locked until the gear feature opens and closed to commanders the player does not own.
    static constexpr int GearPage = 2;

    // The commanders the arrows step through from `selected`: the lineup in its order when `selected` is in it,
    // else the owned ones, else the others, each in declaration order.
    static std::vector<CommanderID> GetListCommanderId(CommanderID selected);
    // The commander `step` places from `selected` in `list`, wrapping at either end.
    static CommanderID Neighbour(const std::vector<CommanderID>& list, CommanderID selected, int step);

    void Refresh() override;
    void Refresh(TeamChangeFrom teamChangeFrom);
    void OnClickButtonPrev();
    void OnClickButtonNext();
    void OnClickTab(int index) override;

protected:
    void OnCreate() override;
    // Takes the `CommanderController*` to show; without one the hub's selected commander stays.
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(int step);
    void OnRefresh();

    Ref<UIBaseButton> buttonPrev;
    Ref<UIBaseButton> buttonNext;
    Ref<UICommanderInfoTab> commanderInfoTab;
    Ref<UICommanderListStat> commanderListStat;
    OptionalRef<UINoti> notiCommander;
    OptionalRef<UINoti> notiGear;
    // Over the gear page's tab while gear is locked.
    OptionalRef<Node> lockGear;
    // Where the commander's model stands on the home stage.
    Ref<Node> _commanderPosMarker;
    // The commander's picture, shown while there is no home stage to stand the model on.
    OptionalRef<Image> portrait;

    FIELDS(CommanderDetailWindow, buttonPrev, buttonNext, commanderInfoTab, commanderListStat, notiCommander, notiGear,
           lockGear, _commanderPosMarker, portrait)
};

} // namespace ostrabay
