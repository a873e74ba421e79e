/*
 * Gates the commander pick on the number of teams owned. The tap handler and the static opener
 * share one test, which also picks the tint, so a dimmed button still takes taps and answers them
 * with the toast.
 */
#include "home/campaign/UIButtonTeam.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

bool UIButtonTeam::CanPick() {
    ProgressData* data = Progress::data();
    // Missing progress data counts as not ready; with data, 5 teams give false and 6 give true.
    return data && static_cast<int>(data->formation().teams().size()) >= TeamsForPick;
}

void UIButtonTeam::OpenPick() {
    if (!CanPick()) {
        Shared<UIServices>().ShowNotification(TermHelper::Translate(TermKey::Noti::LockButtonTeam));
        return;
    }
    if (UIManager* manager = Shortcut::UI())
        manager->RequestOpenWindow(WindowID::PickCommander);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void UIButtonTeam::HandleOnClick() {
    UIBaseButton::HandleOnClick();
    OpenPick();
}

void UIButtonTeam::Refresh() {
    const Color color = CanPick() ? Color::White : colorInactive;
    if (Label* label = text())
        label->SetColor(color);
    for (const Ref<Image>& icon : icons)
        if (icon)
            icon->SetColor(color);
}

void UIButtonTeam::OnEnable() {
    UIBaseButton::OnEnable();
    // Nothing here listens for new teams, so the tint is worked out again each time the button is
    // enabled.
    Refresh();
}

REGISTER_COMPONENT(UIButtonTeam);

} // namespace ostrabay
