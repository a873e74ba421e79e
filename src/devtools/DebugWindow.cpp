#include "devtools/DebugWindow.h"

#include "data/Constant.h"
#include "devtools/Cheats.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "ui/UIServices.h"
#include "ui/widgets/UIBaseButton.h"

#include <cmath>

namespace ostrabay {

void CheatPanel::Setup() {
    if (_isSetUp)
        return;
    _isSetUp = true;
    std::vector<std::string> names;
    for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>())
        names.emplace_back(EnumName(difficulty));
    dropDownDifficulty->SetOptions(names);
    Bind(buttonCoin, &CheatPanel::Coin);
    Bind(buttonGem, &CheatPanel::Gem);
    Bind(buttonAddCampaign, &CheatPanel::AddCampaign);
    Bind(buttonUnlockAllCampaign, &CheatPanel::UnlockAllCampaign);
    Bind(buttonAddLevelAccount, &CheatPanel::AddLevelAccount);
    Bind(buttonAddTime, &CheatPanel::AddTime);
    Bind(buttonNextDay, &CheatPanel::NextDay);
    Bind(buttonEndDay, &CheatPanel::EndDay);
    Bind(buttonSkipTutorial, &CheatPanel::SkipTutorial);
    Bind(buttonAds, &CheatPanel::Ads);
    Bind(buttonCloudTimes, &CheatPanel::CloudTimes);
    Bind(buttonWin, &CheatPanel::Win);
    Bind(buttonLose, &CheatPanel::Lose);
    Bind(buttonClosePanel, &CheatPanel::Close);
}

void CheatPanel::Bind(const Ref<UIBaseButton>& button, void (CheatPanel::*action)()) {
    button->OnClick.Add(this, [this, action] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        (this->*action)();
    });
}

void CheatPanel::SetVisible(bool visible) {
    if (node().activeSelf() != visible)
        node().SetActive(visible);
}

void CheatPanel::Coin() {
    Cheats::GrantCoin(100000);
}

void CheatPanel::Gem() {
    Cheats::GrantGem(10000);
}

void CheatPanel::AddCampaign() {
    const auto difficulty = static_cast<LevelDifficulty>(dropDownDifficulty->value());
    Cheats::AddCampaign(inputFieldCampaignChapter->text(), difficulty, inputFieldCampaignStage->text());
}

void CheatPanel::UnlockAllCampaign() {
    Cheats::UnlockAllCampaign();
}

void CheatPanel::AddLevelAccount() {
    Cheats::AddLevelAccount();
}

void CheatPanel::AddTime() {
    Cheats::AddTimeText(addTimeInputField->text());
}

void CheatPanel::NextDay() {
    Cheats::NextDayTime();
}

void CheatPanel::EndDay() {
    Cheats::EndDayTime();
}

void CheatPanel::SkipTutorial() {
    SetVisible(false);
    Cheats::SkipTutorial();
}

void CheatPanel::Ads() {
    Cheats::Add10CountAds();
}

void CheatPanel::CloudTimes() {
    Cheats::ResetTimeSaveLoad();
}

void CheatPanel::Win() {
    SetVisible(false);
    Cheats::WinBattle();
}

void CheatPanel::Lose() {
    SetVisible(false);
    Cheats::LoseBattle();
}

void CheatPanel::Close() {
    SetVisible(false);
}

void DebugWindow::OnSetup() {
    Window::OnSetup();
    _cheatPanel->Setup();
    _cheatPanel->SetVisible(false);
    _cheatBtn->OnClick.Add(this, [this] { CheatBtnPressed(); });
}

void DebugWindow::CheatBtnPressed() {
    // The button shows only in a debug run; the panel's operations check the right themselves.
    if (Cheats::IsAllowed())
        _cheatPanel->SetVisible(true);
}

void DebugWindow::OnUpdate() {
    ++_frames;
    if (Time::time() < nextTimeRecalculateFPS)
        return;
    const double now = Time::realtime();
    const double span = now - _periodStart;
    if (span > 0 && _periodStart > 0)
        fpsTxt->SetText(Format("{0}", static_cast<int>(std::nearbyint(_frames / span))));
    _frames = 0;
    _periodStart = now;
    nextTimeRecalculateFPS = Time::time() + calculateFPSPeriod;
}

REGISTER_COMPONENT(CheatPanel);
REGISTER_COMPONENT(DebugWindow);

} // namespace ostrabay
