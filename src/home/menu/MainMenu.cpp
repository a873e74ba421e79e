#include "home/menu/MainMenu.h"

#include "data/Constant.h"
#include "data/ids/WindowID.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/campaign/CampaignController.h"
#include "home/menu/ButtonMainMenu.h"
#include "home/popups/UnlockedFeatureWindow.h"
#include "state/flow/GameManager.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {

void MainMenu::Init() {
    buttonBattle->onClick.Add(this, &MainMenu::OnClickButtonBattle);
    buttonPrevChapter->onClick.Add(
        this, [this] { OnChangeIndexSelect((_chapterOld + Constant::maxCampaign - 1) % Constant::maxCampaign); });
    buttonNextChapter->onClick.Add(this, [this] { OnChangeIndexSelect((_chapterOld + 1) % Constant::maxCampaign); });
}

void MainMenu::OnEnable() {
    // The model is fetched afresh: a reload replaces it.
    if (CampaignController* campaign = CampaignController::Find()) {
        _chapterOld = campaign->GetChapterMax();
        campaign->SetChapterSelect(_chapterOld);
    }
    Refresh();
    CheckAndShowUnlockFeature();
}

void MainMenu::CheckAndShowUnlockFeature() {
    _unlockCheck.Stop();
    _unlockCheck = DelayCheckAndShowUnlockFeature();
}

Routine MainMenu::DelayCheckAndShowUnlockFeature() {
    if (Shared<GameSetup>().TurnOffAutoShowPopup())
        co_return;
    co_await NextFrame();
    GameManager* game = GameManager::Find();
    if (!game || !game->IsInHome())
        co_return;
    if (Shared<GameSetup>().features.empty()) {
        Refresh();
        co_return;
    }
    if (UIManager* ui = UIManager::Find())
        ui->RequestOpenWindow(WindowID::UnlockedFeature, UnlockedFeatureWindow::Announce{},
                              Callback<>(this, &MainMenu::CheckAndShowUnlockFeature));
}

void MainMenu::OnShow(const std::any& showParam) {
    BaseTab::OnShow(showParam);
    Refresh();
}

void MainMenu::Refresh() {
    BaseTab::Refresh();
    CampaignController* campaign = CampaignController::Find();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter() : nullptr;
    if (!chapter)
        return;
    const auto [difficulty, level] = campaign->GetMaxLevelPassedNew(chapter->ChapterId());
    campaign->SetChapterDifficulty(difficulty);
    textName->SetText(chapter->ChapterName());
    textLevel->SetText(Format("{0}/{1}", level + 1, chapter->MaxLevel()));
    textDifficulty->SetText(CampaignController::DifficultyName(difficulty));
    for (const Ref<ButtonMainMenu>& button : buttonsEvent)
        button->Refresh();
    const bool playable = campaign->CanPlay(chapter->ChapterId(), LevelDifficulty::Easy, 0);
    buttonBattle->node().SetActive(playable);
    textLockChapter->node().SetActive(!playable);
    if (!playable)
        textLockChapter->SetText(Format(Shared<Localization>().Translate("ui/complete_previous_chapter"),
                                        campaign->ChapterSelect(),
                                        CampaignController::DifficultyName(LevelDifficulty::Easy)));
}

void MainMenu::OnChangeIndexSelect(int chapter) {
    if (chapter == _chapterOld)
        return;
    if (CampaignController* campaign = CampaignController::Find())
        campaign->SetChapterSelect(chapter);
    _chapterOld = chapter;
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::switchChapter);
}

void MainMenu::OnClickButtonBattle() {
    // The manager that holds this page, which is the live one in a running game.
    UIManager* ui = node().GetComponentInParent<UIManager>();
    if (!ui)
        ui = UIManager::Find();
    if (ui)
        ui->RequestOpenWindow(WindowID::CampaignWindow);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

REGISTER_COMPONENT(MainMenu);

} // namespace ostrabay
