/*
 * Wires the menu button to the rankings: a click plays the common button sound and starts
 * OpenRanking, whose task is not awaited, so the click handler returns at once.
 */
#include "online/leaderboard/UIButtonRanking.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "online/cloud/GameLogin.h"
#include "online/leaderboard/LeaderboardController.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UIButtonRanking::OnCreate() {
    Component::OnCreate();
    button->onClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        Shared<GameLogin>().Rankings().OpenRanking();
    });
}

REGISTER_COMPONENT(UIButtonRanking);

} // namespace ostrabay
